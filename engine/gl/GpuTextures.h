#pragma once
#include <cstdint>

#include <epoxy/gl.h>

#include "engine/gl/GpuCopies.h"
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
    // Frees the copies of textures that were destroyed.
    void ForgetDead();
    bool Holds(int textureId) const { return textures_.Holds(textureId); }

private:
    struct Entry {
        GLuint id = 0;
        uint32_t version = 0;
    };
    static void Free(Entry& entry) { glDeleteTextures(1, &entry.id); }

    GpuCopies<Texture, Entry> textures_;
};

}  // namespace engine::gl
