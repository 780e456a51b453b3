#include "engine/render/Texture.h"

#include <stb_image.h>

#include "engine/assets/AssetDatabase.h"

namespace engine {
namespace {

const bool registered = [] {
    AssetDatabase::RegisterFileLoader(".png", [](const std::string& file, std::string& error) -> std::unique_ptr<Asset> {
        return Texture::LoadFile(file, error);
    });
    return true;
}();

}  // namespace

Texture::Texture(int32_t width, int32_t height, std::vector<uint8_t> rgba) { SetPixels(width, height, std::move(rgba)); }

std::unique_ptr<Texture> Texture::LoadFile(const std::string& file, std::string& error) {
    int width = 0;
    int height = 0;
    int channels = 0;
    stbi_uc* data = stbi_load(file.c_str(), &width, &height, &channels, 4);
    if (!data) {
        const char* reason = stbi_failure_reason();
        error = std::string("not a readable image (") + (reason ? reason : "unknown reason") + ")";
        return nullptr;
    }
    std::vector<uint8_t> rgba(data, data + static_cast<size_t>(width) * height * 4);
    stbi_image_free(data);
    return std::make_unique<Texture>(width, height, std::move(rgba));
}

Texture* Texture::White() {
    static Texture* white = [] {
        auto* t = new Texture(1, 1, {255, 255, 255, 255});
        t->name = "White";
        return t;
    }();
    return white;
}

Color Texture::GetPixel(int32_t x, int32_t y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Texture::SetPixels(int32_t width, int32_t height, std::vector<uint8_t> rgba) {
    // A picture whose pixels do not match its size would be read out of bounds: keep it empty.
    const bool fits = width > 0 && height > 0 && rgba.size() == static_cast<size_t>(width) * height * 4;
    width_ = fits ? width : 0;
    height_ = fits ? height : 0;
    pixels_ = fits ? std::move(rgba) : std::vector<uint8_t>();
    ++version_;
}

}  // namespace engine
