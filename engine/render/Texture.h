#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"

namespace engine {

// An RGBA picture, 8 bits per channel, first row at the top. PNG files under assets/ load through
// the asset database ("@textures/leaf"); code can make one from pixels.
class Texture : public Asset {
    GOBBLER_OBJECT(Texture, Asset)
public:
    Texture() = default;
    Texture(int32_t width, int32_t height, std::vector<uint8_t> rgba);

    // Decodes a PNG; null with `error` set when it cannot be read.
    static std::unique_ptr<Texture> LoadFile(const std::string& file, std::string& error);
    // A shared 1 x 1 white picture: what a material without a texture samples.
    static Texture* White();

    int32_t width() const { return width_; }
    int32_t height() const { return height_; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    Color GetPixel(int32_t x, int32_t y) const;
    // Replaces the picture; the drawing side uploads it again.
    void SetPixels(int32_t width, int32_t height, std::vector<uint8_t> rgba);
    uint32_t version() const { return version_; }

private:
    int32_t width_ = 0;
    int32_t height_ = 0;
    std::vector<uint8_t> pixels_;
    uint32_t version_ = 0;
};

}  // namespace engine
