#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/gl/GpuCopies.h"
#include "engine/gl/GpuTextures.h"
#include "engine/gl/ProgramCache.h"
#include "engine/render/Material.h"

namespace engine::gl {

// Turns materials into GL state. Each material picks its program variant (its shader's program
// with the enabled keywords the shader declares) and keeps its values in a uniform buffer of its
// own, written only when the material changes; drawing with it binds that buffer.
class MaterialBinder {
public:
    MaterialBinder(ProgramCache& programs, GpuTextures& textures) : programs_(programs), textures_(textures) {}
    ~MaterialBinder();
    MaterialBinder(const MaterialBinder&) = delete;
    MaterialBinder& operator=(const MaterialBinder&) = delete;

    // The program `material` draws with; null when it cannot be drawn.
    GlProgram* ProgramFor(const Material& material);
    // Makes `program` current with `material`'s values and textures.
    void Bind(GlProgram& program, const Material& material);
    // Forgets what is bound (another pass changed programs or textures behind our back).
    void Invalidate();
    // Frees what belonged to materials that no longer exist.
    void ForgetDead();
    bool Holds(int materialId) const { return entries_.Holds(materialId); }

    // Material buffers written since the last reset: 0 in a frame where no material changed.
    int valueUploads() const { return valueUploads_; }
    void ResetCounters() { valueUploads_ = 0; }

private:
    struct Entry {
        uint64_t choiceVersion = 0;
        const Shader* shader = nullptr;
        GlProgram* program = nullptr;
        GLuint buffer = 0;
        uint64_t bufferVersion = 0;
        const ProgramSource* bufferLayout = nullptr;
    };

    Entry& EntryFor(const Material& material);
    void WriteBuffer(Entry& entry, GlProgram& program, const Material& material);
    void BindTextures(GlProgram& program, const Material& material);

    ProgramCache& programs_;
    GpuTextures& textures_;
    void Free(Entry& entry);

    GpuCopies<Material, Entry> entries_;
    std::vector<unsigned char> scratch_;
    GLuint currentProgram_ = 0;
    GLuint currentBuffer_ = 0;
    GLuint texturesProgram_ = 0;
    int texturesMaterialId_ = 0;
    uint64_t texturesMaterialVersion_ = 0;
    int valueUploads_ = 0;
};

}  // namespace engine::gl
