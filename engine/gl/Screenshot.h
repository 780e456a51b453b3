#pragma once
#include <string>

namespace engine::gl {

// Reads the current framebuffer (width x height pixels) and writes it as a PNG, the right way up.
// False with `error` set when the file cannot be written.
bool WriteScreenshot(int width, int height, const std::string& path, std::string& error);

}  // namespace engine::gl
