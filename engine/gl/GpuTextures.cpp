/*
 * Mirrors pictures into GL textures and sends as little as a change allows. Get finds or makes the
 * copy, returns at once if its version matches, and otherwise updates rows in place when size and
 * format are the same, or allocates anew. UploadRows turns the rows over for both paths. An upload
 * binds the texture to the active unit but a cached hit binds nothing, so callers bind the
 * returned id themselves.
 */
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
    if (!added && entry.version == texture->version()) return entry.id;

    glBindTexture(GL_TEXTURE_2D, entry.id);
    const bool sameStorage = !added && entry.width == texture->width() && entry.height == texture->height() &&
                             entry.format == texture->format();
    if (sameStorage) {
        const Texture::RowSpan rows = texture->RowsChangedSince(entry.version);
        if (rows.end > rows.first) UploadRows(*texture, rows.first, rows.end, false);
    } else {
        UploadRows(*texture, 0, texture->height(), true);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, texture->mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    }
    // The smaller levels are derived from level 0, so they are rebuilt after a partial upload too.
    if (texture->mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    entry.version = texture->version();
    entry.width = texture->width();
    entry.height = texture->height();
    entry.format = texture->format();
    return entry.id;
}

void GpuTextures::UploadRows(const Texture& texture, int32_t first, int32_t end, bool allocate) {
    // Pictures keep their first row at the top, GL puts the first row at v = 0: send the rows
    // bottom first, so v = 0 is the bottom of the picture as uvs expect.
    const size_t rowBytes = static_cast<size_t>(texture.width()) * texture.bytesPerPixel();
    std::vector<uint8_t> flipped(rowBytes * static_cast<size_t>(end - first));
    for (int32_t row = first; row < end; ++row) {
        const uint8_t* from = texture.pixels().data() + static_cast<size_t>(row) * rowBytes;
        std::copy(from, from + rowBytes, flipped.data() + static_cast<size_t>(end - 1 - row) * rowBytes);
    }
    const bool single = texture.format() == TextureFormat::R8;
    const GLenum format = single ? GL_RED : GL_RGBA;
    // Rows are packed without padding; with GL's default alignment of 4, an R8 picture 5 wide
    // would be read as 8 bytes per row.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (allocate) {
        glTexImage2D(GL_TEXTURE_2D, 0, single ? GL_R8 : GL_RGBA8, texture.width(), texture.height(), 0, format,
                     GL_UNSIGNED_BYTE, flipped.data());
    } else {
        // The span is mirrored as well: in a picture 8 high, rows [1, 3) go to y = 8 - 3 = 5, so
        // picture row 2 fills GL row 5 and row 1 fills row 6.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, texture.height() - end, texture.width(), end - first, format, GL_UNSIGNED_BYTE,
                        flipped.data());
    }
}

}  // namespace engine::gl
