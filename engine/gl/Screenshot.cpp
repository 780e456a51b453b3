/*
 * Reads the bound framebuffer back as RGBA bytes, turns the rows over, makes them opaque and hands
 * them to stb_image_write.
 */
#include "engine/gl/Screenshot.h"

#include <vector>

#include <epoxy/gl.h>
#include <stb_image_write.h>

namespace engine::gl {

bool WriteScreenshot(int width, int height, const std::string& path, std::string& error) {
    if (width <= 0 || height <= 0) {
        error = "nothing to capture (" + std::to_string(width) + " x " + std::to_string(height) + ")";
        return false;
    }
    // The cast comes first so the product is computed in size_t rather than overflowing int.
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 4);
    // Rows are read without padding, as the row size below assumes. The setting stays in force
    // afterwards.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL reads from the bottom row up; a PNG starts at the top. Screenshots are opaque.
    std::vector<unsigned char> flipped(pixels.size());
    const size_t row = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y) {
        // With height 3, output row 0 is taken from read row 2.
        const unsigned char* from = pixels.data() + static_cast<size_t>(height - 1 - y) * row;
        std::copy(from, from + row, flipped.data() + static_cast<size_t>(y) * row);
    }
    for (size_t i = 3; i < flipped.size(); i += 4) flipped[i] = 255;
    if (!stbi_write_png(path.c_str(), width, height, 4, flipped.data(), static_cast<int>(row))) {
        error = "cannot write \"" + path + "\"";
        return false;
    }
    return true;
}

}  // namespace engine::gl
