/*
 * Holds a picture's bytes, fills them from PNG data or from code, and tracks which rows changed.
 * Loading runs from LoadFile through Decode to a constructor, and whole-picture changes end in
 * Replace, which checks the size against the byte count. SetRegion edits a rectangle in place.
 * Both raise `version_` and stamp the rows they touch, so a reader that remembers the last version
 * it saw can ask RowsChangedSince what to fetch again.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <limits>

#include <stb_image.h>

#include "engine/assets/AssetDatabase.h"

namespace engine {
namespace {

// 4096 x 4096: more than a phone's screen, and 64 MB once decoded.
constexpr int64_t kMaxPixels = 4096 * 4096;

// The high byte comes first: 0, 0, 1, 0 gives 256. Each byte is widened before its shift, as a
// plain uint8_t would promote to a signed int and << 24 could reach the sign bit.
uint32_t ReadBigEndian32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 | static_cast<uint32_t>(p[2]) << 8 | p[3];
}

const bool registered = [] {
    AssetDatabase::RegisterFileLoader(".png", [](const std::string& file, std::string& error) -> std::unique_ptr<Asset> {
        return Texture::LoadFile(file, error);
    });
    return true;
}();

}  // namespace

Texture::Texture(int32_t width, int32_t height, std::vector<uint8_t> rgba) { SetPixels(width, height, std::move(rgba)); }

Texture::Texture(int32_t width, int32_t height, TextureFormat format) {
    // A size that is not positive asks for 0 bytes instead of a negative number turned into a huge
    // size_t; Replace then leaves the texture empty.
    const size_t bytes = width > 0 && height > 0 ? static_cast<size_t>(width) * height * (format == TextureFormat::R8 ? 1 : 4) : 0;
    Replace(width, height, format, std::vector<uint8_t>(bytes, 0));
}

std::unique_ptr<Texture> Texture::LoadFile(const std::string& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot be read";
        return nullptr;
    }
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Decode(bytes, error);
}

std::unique_ptr<Texture> Texture::Decode(std::span<const uint8_t> bytes, std::string& error) {
    static constexpr uint8_t kPngStart[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    // Asks for 8 bytes beyond the fixed start, because width and height are read from offsets 16
    // and 20 below.
    if (bytes.size() < sizeof kPngStart + 8 || !std::equal(std::begin(kPngStart), std::end(kPngStart), bytes.begin())) {
        error = "not a PNG file";
        return nullptr;
    }
    // stb_image takes the length as an int, so a larger size would not survive the cast.
    if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
        error = "file too large";
        return nullptr;
    }
    // The header says how much memory the pixels need: refuse before anything is allocated.
    const uint64_t width = ReadBigEndian32(&bytes[16]);
    const uint64_t height = ReadBigEndian32(&bytes[20]);
    // Both factors fit in 32 bits, so the 64-bit product cannot overflow. The limit is on the
    // product, not the sides: 8192 x 2048 just passes, 5000 x 4000 does not.
    if (width * height > kMaxPixels) {
        error = "image too large: " + std::to_string(width) + " x " + std::to_string(height) + " pixels (at most " +
                std::to_string(kMaxPixels / 1'000'000) + " megapixels)";
        return nullptr;
    }
    int decodedWidth = 0;
    int decodedHeight = 0;
    int channels = 0;
    // The final 4 asks for RGBA whatever the file holds, which is why the copy below counts 4
    // bytes per pixel; `channels` only receives the file's own count.
    stbi_uc* data =
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &decodedWidth, &decodedHeight, &channels, 4);
    if (!data) {
        const char* reason = stbi_failure_reason();
        error = std::string("not a readable image (") + (reason && *reason ? reason : "corrupt data") + ")";
        return nullptr;
    }
    // The texture keeps its pixels in a vector, so they are copied and stb's buffer goes back
    // through its own free function.
    std::vector<uint8_t> rgba(data, data + static_cast<size_t>(decodedWidth) * decodedHeight * 4);
    stbi_image_free(data);
    return std::make_unique<Texture>(decodedWidth, decodedHeight, std::move(rgba));
}

// Made on the first call and shared by all callers. It is not deleted here, so the pointer does
// not depend on the order in which statics are destroyed.
Texture* Texture::White() {
    static Texture* white = [] {
        auto* t = new Texture(1, 1, {255, 255, 255, 255});
        t->name = "White";
        return t;
    }();
    return white;
}

Color Texture::GetPixel(int32_t x, int32_t y) const {
    // Also catches the empty 0 x 0 texture before `pixels_` is indexed.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
    // In an RGBA texture 4 pixels wide, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * bytesPerPixel()];
    if (format_ == TextureFormat::R8) return {p[0] / 255.0f, 0, 0, 1};
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Texture::SetPixels(int32_t width, int32_t height, std::vector<uint8_t> rgba) {
    Replace(width, height, TextureFormat::RGBA32, std::move(rgba));
}

void Texture::Replace(int32_t width, int32_t height, TextureFormat format, std::vector<uint8_t> pixels) {
    // Set first, because the size check below must count bytes per pixel in the new format.
    format_ = format;
    // A picture whose pixels do not match its size would be read out of bounds: keep it empty.
    const bool fits = width > 0 && height > 0 && pixels.size() == static_cast<size_t>(width) * height * bytesPerPixel();
    width_ = fits ? width : 0;
    height_ = fits ? height : 0;
    pixels_ = fits ? std::move(pixels) : std::vector<uint8_t>();
    ++version_;
    // Every row gets the new version, so a reader at an older one sees the full height as changed.
    rowVersions_.assign(static_cast<size_t>(height_), version_);
}

void Texture::SetRegion(int32_t x, int32_t y, int32_t width, int32_t height, const uint8_t* data) {
    // A region that does not fit entirely is ignored, not clipped, and the version stays as it
    // was.
    if (x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > width_ || y + height > height_) return;
    ++version_;
    // `data` holds the rows tightly packed in the texture's own format, with no padding between
    // them.
    const size_t rowBytes = static_cast<size_t>(width) * bytesPerPixel();
    for (int32_t row = 0; row < height; ++row) {
        const size_t at = (static_cast<size_t>(y + row) * width_ + x) * bytesPerPixel();
        std::copy(data + row * rowBytes, data + (row + 1) * rowBytes, pixels_.begin() + static_cast<ptrdiff_t>(at));
        rowVersions_[static_cast<size_t>(y + row)] = version_;
    }
}

// Gives one span that covers every row stamped after `version`, with `end` exclusive. Changes in
// rows 2 and 5 give 2 to 6, including the unchanged rows between; no change gives 0 to 0.
Texture::RowSpan Texture::RowsChangedSince(uint32_t version) const {
    RowSpan span{height_, 0};
    for (int32_t row = 0; row < height_; ++row) {
        if (rowVersions_[static_cast<size_t>(row)] <= version) continue;
        span.first = std::min(span.first, row);
        span.end = row + 1;
    }
    if (span.end == 0) span.first = 0;
    return span;
}

}  // namespace engine
