#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"

namespace engine {

// RGBA32: four channels of 8 bits. R8: one channel, such as a font's distance field (the UI
// draws its single-channel pictures as distance fields).
enum class TextureFormat : uint8_t { RGBA32, R8 };

// A picture, 8 bits per channel, first row at the top: RGBA, or single-channel for pictures
// that code makes. PNG files under assets/ load through the asset database ("@textures/leaf");
// code can make one from pixels.
class Texture : public Asset {
    GOBBLER_OBJECT(Texture, Asset)
public:
    Texture() = default;
    Texture(int32_t width, int32_t height, std::vector<uint8_t> rgba);
    // A blank picture to be drawn into with SetRegion.
    Texture(int32_t width, int32_t height, TextureFormat format);

    // Decodes a PNG; null with `error` set when it cannot be read, or when its header asks for
    // more pixels than we ever draw.
    static std::unique_ptr<Texture> LoadFile(const std::string& file, std::string& error);
    static std::unique_ptr<Texture> Decode(std::span<const uint8_t> bytes, std::string& error);
    // A shared 1 x 1 white picture: what a material without a texture samples.
    static Texture* White();

    int32_t width() const { return width_; }
    int32_t height() const { return height_; }
    TextureFormat format() const { return format_; }
    int32_t bytesPerPixel() const { return format_ == TextureFormat::RGBA32 ? 4 : 1; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    Color GetPixel(int32_t x, int32_t y) const;
    // Replaces the picture with an RGBA one; the drawing side uploads it again.
    void SetPixels(int32_t width, int32_t height, std::vector<uint8_t> rgba);
    // Copies a block of `width` x `height` pixels (rows of `width * bytesPerPixel()` bytes) to
    // (x, y); the drawing side uploads only the rows it touched. Blocks that do not fit are ignored.
    void SetRegion(int32_t x, int32_t y, int32_t width, int32_t height, const uint8_t* data);
    uint32_t version() const { return version_; }
    // The rows changed after the picture was at `version`: [first, end), empty when none.
    struct RowSpan {
        int32_t first = 0;
        int32_t end = 0;
    };
    RowSpan RowsChangedSince(uint32_t version) const;

    bool mipmaps = true;  // smaller copies for far and small uses; pictures that change often go without

private:
    void Replace(int32_t width, int32_t height, TextureFormat format, std::vector<uint8_t> pixels);

    int32_t width_ = 0;
    int32_t height_ = 0;
    TextureFormat format_ = TextureFormat::RGBA32;
    std::vector<uint8_t> pixels_;
    std::vector<uint32_t> rowVersions_;  // the version at which each row last changed
    uint32_t version_ = 0;
};

}  // namespace engine
