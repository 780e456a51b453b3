#pragma once
#include <cstdint>

#include <epoxy/gl.h>

#include "engine/gl/GpuCopies.h"
#include "engine/render/Texture.h"

namespace engine::gl {

// Uploads textures on first use and, when their pixels change, again: whole when the picture was
// replaced, only the changed rows when it was drawn into. Repeating; mipmapped when they ask.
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
        int32_t width = 0;
        int32_t height = 0;
        TextureFormat format = TextureFormat::RGBA32;
    };
    static void Free(Entry& entry) { glDeleteTextures(1, &entry.id); }
    // Sends picture rows [first, end) (first row at the top) to the bound texture.
    static void UploadRows(const Texture& texture, int32_t first, int32_t end, bool allocate);

    GpuCopies<Texture, Entry> textures_;
};

}  // namespace engine::gl
