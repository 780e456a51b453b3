#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <epoxy/gl.h>

#include "engine/gl/GlslSources.h"

namespace engine::gl {

// The uniforms every scene program may read, looked up once at link time (-1 when unused).
struct FrameUniforms {
    GLint viewProjection = -1;
    GLint cameraPosition = -1;
    GLint cameraForward = -1;
    GLint cameraRight = -1;
    GLint cameraUp = -1;
    GLint lightDirection = -1;
    GLint lightColor = -1;
    GLint ambient = -1;
    GLint fogColor = -1;
    GLint fogParams = -1;
};

// A linked GL program built from one of the sources, with its uniform locations.
class GlProgram {
public:
    // Null with `error` holding the compiler's or linker's log when it does not build.
    static std::unique_ptr<GlProgram> Build(const ProgramSource& source, bool gles, const std::vector<std::string>& defines,
                                            std::string& error);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    GLuint id() const { return id_; }
    const ProgramSource& source() const { return *source_; }
    const FrameUniforms& frame() const { return frame_; }
    // Size of the "Material" uniform block in bytes; 0 when the program has none.
    GLint materialBlockSize() const { return materialBlockSize_; }
    // For each of the source's material uniforms, in its order: the byte offset in the block
    // (-1 for textures), and the texture unit (-1 for everything else).
    const std::vector<GLint>& materialOffsets() const { return materialOffsets_; }
    const std::vector<int>& textureUnits() const { return textureUnits_; }
    // Any other uniform, looked up once.
    GLint Location(const char* name);

    // The camera whose values this program holds, so they are sent once per camera.
    uint64_t frameStamp = 0;

    // Block binding point every program's "Material" block reads from.
    static constexpr GLuint kMaterialBinding = 0;

private:
    GlProgram(GLuint id, const ProgramSource& source);

    GLuint id_;
    const ProgramSource* source_;
    FrameUniforms frame_;
    GLint materialBlockSize_ = 0;
    std::vector<GLint> materialOffsets_;
    std::vector<int> textureUnits_;
    std::unordered_map<std::string, GLint> others_;
};

}  // namespace engine::gl
