#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/gl/GpuTextures.h"
#include "engine/gl/ProgramCache.h"
#include "engine/render/Material.h"

namespace engine::gl {

// Turns materials into GL state: picks each material's program variant (its shader's program
// with the enabled keywords the shader declares) and sends its values only when the program
// last drew another material or this one changed.
class MaterialBinder {
public:
    MaterialBinder(ProgramCache& programs, GpuTextures& textures) : programs_(programs), textures_(textures) {}

    // The program `material` draws with; null when it cannot be drawn.
    GlProgram* ProgramFor(const Material& material);
    // Makes `program` current with `material`'s values and textures.
    void Bind(GlProgram& program, const Material& material);
    // Forgets what is bound (another pass changed programs or textures behind our back).
    void Invalidate();

    int valueUploads() const { return valueUploads_; }
    void ResetCounters() { valueUploads_ = 0; }

private:
    struct Choice {
        uint64_t version = 0;
        const Shader* shader = nullptr;
        GlProgram* program = nullptr;
    };

    void UploadValues(GlProgram& program, const Material& material);
    void BindTextures(GlProgram& program, const Material& material);

    ProgramCache& programs_;
    GpuTextures& textures_;
    std::unordered_map<int, Choice> choices_;  // by material instance id
    GLuint currentProgram_ = 0;
    GLuint texturesProgram_ = 0;
    int texturesMaterialId_ = 0;
    uint64_t texturesMaterialVersion_ = 0;
    int valueUploads_ = 0;
};

}  // namespace engine::gl
