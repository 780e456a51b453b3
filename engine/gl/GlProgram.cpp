/*
 * Turns a ProgramSource into a linked GL program and records where its uniforms live. Build first
 * asks ProgramBinaries for a program under a key made from the full source text, and compiles and
 * links only when that gives 0. Both ways end in the constructor, which queries locations, block
 * offsets and texture units. A context must be current throughout, and in the destructor too.
 */
#include "engine/gl/GlProgram.h"

#include "engine/gl/ProgramBinaries.h"

namespace engine::gl {
namespace {

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    // The reported length counts the closing NUL and is 0 without a log, so the buffer keeps at
    // least one byte; the loop below strips the padding.
    std::string log(static_cast<size_t>(length > 1 ? length : 1), '\0');
    if (isProgram) {
        glGetProgramInfoLog(object, length, nullptr, log.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, log.data());
    }
    while (!log.empty() && (log.back() == '\0' || log.back() == '\n')) log.pop_back();
    return log;
}

// On failure the shader is already freed and `error` set, so the caller only has to release the
// stages that did compile.
GLuint Compile(GLenum stage, const std::string& prefix, const char* body, std::string& error) {
    const GLuint shader = glCreateShader(stage);
    const char* parts[] = {prefix.c_str(), body};
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    error = std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + InfoLog(shader, false);
    glDeleteShader(shader);
    return 0;
}

}  // namespace

std::unique_ptr<GlProgram> GlProgram::Build(const ProgramSource& source, bool gles, const std::vector<std::string>& defines,
                                            std::string& error) {
    const std::string prefix = GlslPrefix(gles, defines);
    // The NUL marks where the vertex text ends, so two splits of the same characters cannot share
    // a key. The prefix carries the defines, which gives each variant its own key.
    const std::string key = prefix + source.vertex + '\0' + source.fragment;
    if (const GLuint cached = ProgramBinaries::Load(key)) return std::unique_ptr<GlProgram>(new GlProgram(cached, source));
    const GLuint vertex = Compile(GL_VERTEX_SHADER, prefix, source.vertex, error);
    if (!vertex) return nullptr;
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, prefix, source.fragment, error);
    if (!fragment) {
        glDeleteShader(vertex);
        return nullptr;
    }
    const GLuint id = glCreateProgram();
    // Runs before the link because program parameters take effect only when linking.
    ProgramBinaries::Prepare(id);
    glAttachShader(id, vertex);
    glAttachShader(id, fragment);
    glLinkProgram(id);
    // An attached shader is only marked for deletion here and goes with the program, on the failed
    // link's path too.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        error = "link: " + InfoLog(id, true);
        glDeleteProgram(id);
        return nullptr;
    }
    ProgramBinaries::Save(key, id);
    return std::unique_ptr<GlProgram>(new GlProgram(id, source));
}

// Keeps a pointer to `source`, which must outlive this object. Leaves the new program in use.
GlProgram::GlProgram(GLuint id, const ProgramSource& source) : id_(id), source_(&source) {
    frame_.viewProjection = glGetUniformLocation(id, "u_viewProjection");
    frame_.cameraPosition = glGetUniformLocation(id, "u_cameraPosition");
    frame_.cameraForward = glGetUniformLocation(id, "u_cameraForward");
    frame_.cameraRight = glGetUniformLocation(id, "u_cameraRight");
    frame_.cameraUp = glGetUniformLocation(id, "u_cameraUp");
    frame_.lightDirection = glGetUniformLocation(id, "u_lightDirection");
    frame_.lightColor = glGetUniformLocation(id, "u_lightColor");
    frame_.ambient = glGetUniformLocation(id, "u_ambient");
    frame_.fogColor = glGetUniformLocation(id, "u_fogColor");
    frame_.fogParams = glGetUniformLocation(id, "u_fogParams");
    const GLuint block = glGetUniformBlockIndex(id, "Material");
    if (block != GL_INVALID_INDEX) {
        glUniformBlockBinding(id, block, kMaterialBinding);
        glGetActiveUniformBlockiv(id, block, GL_UNIFORM_BLOCK_DATA_SIZE, &materialBlockSize_);
    }
    // Samplers keep their units for the program's life: set them once here.
    glUseProgram(id);
    // Both lists grow by one entry per uniform, so one index serves both. For "lit" the units are
    // -1, 0, -1, -1, -1 and the std140 offsets 0, -1, 16, 32, 48.
    int nextUnit = 0;
    for (const MaterialUniform& u : source.materialUniforms) {
        if (u.type == ShaderPropertyType::Texture) {
            glUniform1i(glGetUniformLocation(id, u.name), nextUnit);
            textureUnits_.push_back(nextUnit++);
            materialOffsets_.push_back(-1);
            continue;
        }
        GLint offset = -1;
        GLuint index = GL_INVALID_INDEX;
        glGetUniformIndices(id, 1, &u.name, &index);
        if (index != GL_INVALID_INDEX) glGetActiveUniformsiv(id, 1, &index, GL_UNIFORM_OFFSET, &offset);
        materialOffsets_.push_back(offset);
        textureUnits_.push_back(-1);
    }
}

GlProgram::~GlProgram() { glDeleteProgram(id_); }

// Names that are not found are remembered as -1 too, so they are not asked for again.
GLint GlProgram::Location(const char* name) {
    auto it = others_.find(name);
    if (it != others_.end()) return it->second;
    const GLint location = glGetUniformLocation(id_, name);
    others_.emplace(name, location);
    return location;
}

}  // namespace engine::gl
