#include "engine/gl/GpuTextures.h"

#include <algorithm>
#include <vector>

namespace engine::gl {

GpuTextures::~GpuTextures() { textures_.ReleaseAll(Free); }

void GpuTextures::ForgetDead() { textures_.ForgetDead(Free); }

GLuint GpuTextures::Get(const Texture* texture) {
    if (!texture || texture->width() == 0) texture = Texture::White();
    auto [entry, added] = textures_.FindOrAdd(*texture);
    if (added) glGenTextures(1, &entry.id);
    if (added || entry.version != texture->version()) {
        // Pictures keep their first row at the top, GL puts the first row at v = 0: upload the rows
        // bottom first, so v = 0 is the bottom of the picture as uvs expect.
        const size_t rowBytes = static_cast<size_t>(texture->width()) * 4;
        std::vector<uint8_t> rows(texture->pixels().size());
        for (int32_t y = 0; y < texture->height(); ++y) {
            const uint8_t* from = texture->pixels().data() + static_cast<size_t>(texture->height() - 1 - y) * rowBytes;
            std::copy(from, from + rowBytes, rows.data() + static_cast<size_t>(y) * rowBytes);
        }
        glBindTexture(GL_TEXTURE_2D, entry.id);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width(), texture->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     rows.data());
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        entry.version = texture->version();
    }
    return entry.id;
}

}  // namespace engine::gl
