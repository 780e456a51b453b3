#pragma once
#include <cstdint>
#include <unordered_map>

#include <epoxy/gl.h>

#include "engine/render/Texture.h"

namespace engine::gl {

// Uploads textures on first use and again when their pixels change; mipmapped, repeating.
class GpuTextures {
public:
    GpuTextures() = default;
    ~GpuTextures();
    GpuTextures(const GpuTextures&) = delete;
    GpuTextures& operator=(const GpuTextures&) = delete;

    // The GL texture of `texture`, or of the white one for none or an empty picture.
    GLuint Get(const Texture* texture);

private:
    struct Entry {
        GLuint id = 0;
        uint32_t version = 0;
    };
    std::unordered_map<int, Entry> textures_;  // by instance id
};

}  // namespace engine::gl
