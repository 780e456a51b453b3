#pragma once
#include <string>

#include <epoxy/gl.h>

namespace engine::gl {

// Linked programs kept on disk (in the data folder's "shaders"), so a later start links each one
// from the driver's own binary instead of compiling it, where the driver offers binaries at all.
// A binary the driver no longer takes (a new driver) is simply built again and replaced.
class ProgramBinaries {
public:
    // `key`: everything the binary depends on (the sources and defines; the driver is added here).
    // A linked program, or 0 when there is no usable binary.
    static GLuint Load(const std::string& key);
    // Asks the driver to keep the binary of a program about to be linked.
    static void Prepare(GLuint program);
    static void Save(const std::string& key, GLuint program);
};

}  // namespace engine::gl
