/*
 * Stores linked GL programs on disk and loads them again, to spare a compile. Load and Save build
 * the same full key from the driver's strings and the caller's key, and its hash names the file.
 * Where binaries are unsupported or there is no data folder, Load gives 0 and Save does nothing,
 * so the caller must be able to compile.
 */
#include "engine/gl/ProgramBinaries.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/platform/Application.h"

namespace engine::gl {
namespace {

bool Supported() {
#ifdef __EMSCRIPTEN__
    return false;  // WebGL hands out no program binaries
#else
    // Asked once and kept for the run; the first call needs a current GL context.
    static const bool supported = [] {
        const bool api = epoxy_is_desktop_gl() ? epoxy_gl_version() >= 41 || epoxy_has_gl_extension("GL_ARB_get_program_binary")
                                               : epoxy_gl_version() >= 30;
        if (!api) return false;
        GLint formats = 0;
        glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
        return formats > 0;
    }();
    return supported;
#endif
}

// Part of the key because a binary suits only the driver that made it: when an update changes
// these strings, old files no longer match.
std::string Driver() {
    std::string driver;
    for (GLenum name : {GL_VENDOR, GL_RENDERER, GL_VERSION}) {
        if (const auto* text = reinterpret_cast<const char*>(glGetString(name))) driver += text;
        driver += '\n';
    }
    return driver;
}

// FNV-1a: the file name of a binary; the full key is stored inside and compared on load.
uint64_t Hash(const std::string& text) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
    return h;
}

std::filesystem::path PathFor(const std::string& fullKey) {
    const std::string folder = Application::persistentDataPath();
    if (folder.empty()) return {};
    char name[32];
    // Keys with equal hashes share a file: the later Save replaces the earlier one, and Load turns
    // down a key that is not the one inside.
    std::snprintf(name, sizeof name, "%016llx.bin", static_cast<unsigned long long>(Hash(fullKey)));
    return std::filesystem::path(folder) / "shaders" / name;
}

}  // namespace

GLuint ProgramBinaries::Load(const std::string& key) {
    if (!Supported()) return 0;
    const std::string fullKey = Driver() + key;
    const std::filesystem::path path = PathFor(fullKey);
    if (path.empty()) return 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) return 0;
    const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The key, a zero byte, the binary format, the binary.
    const size_t end = file.find('\0');
    // The first zero byte ends the key, so a key must not contain one. With a 100-byte key the
    // format sits at bytes 101 to 104 and the binary starts at 105.
    if (end == std::string::npos || file.compare(0, end, fullKey) != 0 || file.size() < end + 1 + sizeof(GLenum)) return 0;
    GLenum format = 0;
    file.copy(reinterpret_cast<char*>(&format), sizeof format, end + 1);
    const size_t start = end + 1 + sizeof format;
    const GLuint program = glCreateProgram();
    glProgramBinary(program, format, file.data() + start, static_cast<GLsizei>(file.size() - start));
    GLint ok = GL_FALSE;
    // The driver may refuse a binary, which shows as a failed link; the program is then deleted
    // and the caller gets 0.
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok == GL_TRUE) return program;
    glDeleteProgram(program);
    return 0;
}

// The hint takes effect at the next link, so this must be called before the program is linked.
void ProgramBinaries::Prepare(GLuint program) {
    if (Supported()) glProgramParameteri(program, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
}

void ProgramBinaries::Save(const std::string& key, GLuint program) {
    if (!Supported()) return;
    const std::string fullKey = Driver() + key;
    const std::filesystem::path path = PathFor(fullKey);
    if (path.empty()) return;
    GLint length = 0;
    glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
    if (length <= 0) return;
    std::string file = fullKey;
    file += '\0';
    GLenum format = 0;
    std::vector<char> binary(static_cast<size_t>(length));
    glGetProgramBinary(program, length, nullptr, &format, binary.data());
    file.append(reinterpret_cast<const char*>(&format), sizeof format);
    file.append(binary.begin(), binary.end());
    // A cache, not the player's data: no flush to the disk; a lost or half-written file only
    // costs a compile next time (its key no longer matches).
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    // Written under another name and renamed once closed, so Load does not find a file still being
    // written under the final name.
    const std::filesystem::path temporary = path.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out.write(file.data(), static_cast<std::streamsize>(file.size()))) return;
    }
    std::filesystem::rename(temporary, path, ec);
}

}  // namespace engine::gl
