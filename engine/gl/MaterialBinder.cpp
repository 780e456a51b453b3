/*
 * Caches the chosen program variant and a uniform buffer per material, and skips GL calls whose
 * result is already in place. A draw calls ProgramFor first, then Bind with that program or a
 * substitute. Bind makes the program current, rewrites the material's buffer if it is stale, and
 * rebinds textures if program, material or version differ. The remembered ids mirror GL state, so
 * after other code binds programs, textures or the material block, Invalidate must run before the
 * next Bind.
 */
#include "engine/gl/MaterialBinder.h"

#include <algorithm>
#include <cstring>

namespace engine::gl {

MaterialBinder::~MaterialBinder() {
    entries_.ReleaseAll([this](Entry& entry) { Free(entry); });
}

MaterialBinder::Entry& MaterialBinder::EntryFor(const Material& material) { return entries_.FindOrAdd(material).copy; }

GlProgram* MaterialBinder::ProgramFor(const Material& material) {
    Entry& entry = EntryFor(material);
    const Shader* shader = material.shader.get();
    // A null program does not count as cached, so a material without a usable one asks programs_
    // again on each call.
    if (entry.program && entry.choiceVersion == material.version() && entry.shader == shader) return entry.program;
    std::vector<std::string> defines;
    if (shader) {
        for (const std::string& keyword : material.enabledKeywords()) {
            if (shader->HasKeyword(keyword)) defines.push_back(keyword);
        }
        // Sorted, so the same keywords enabled in another order give the same list.
        std::sort(defines.begin(), defines.end());
    }
    // A material without a shader is drawn plain lit rather than not at all.
    entry.program = programs_.Get(shader ? shader->program : "lit", defines);
    entry.choiceVersion = material.version();
    entry.shader = shader;
    return entry.program;
}

void MaterialBinder::Bind(GlProgram& program, const Material& material) {
    if (currentProgram_ != program.id()) {
        glUseProgram(program.id());
        currentProgram_ = program.id();
    }
    if (program.materialBlockSize() > 0) {
        Entry& entry = EntryFor(material);
        // The layout check matters when one material is drawn with two programs: its values must
        // be laid out again for the other block, even at the same version.
        if (!entry.buffer || entry.bufferVersion != material.version() || entry.bufferLayout != &program.source()) {
            WriteBuffer(entry, program, material);
        }
        if (currentBuffer_ != entry.buffer) {
            glBindBufferBase(GL_UNIFORM_BUFFER, GlProgram::kMaterialBinding, entry.buffer);
            currentBuffer_ = entry.buffer;
        }
    }
    if (texturesProgram_ != program.id() || texturesMaterialId_ != material.GetInstanceID() ||
        texturesMaterialVersion_ != material.version()) {
        BindTextures(program, material);
        texturesProgram_ = program.id();
        texturesMaterialId_ = material.GetInstanceID();
        texturesMaterialVersion_ = material.version();
    }
}

void MaterialBinder::Invalidate() {
    // Zero is not a name GL gives out, so it matches no real program or buffer and the next Bind
    // sets them again.
    currentProgram_ = 0;
    currentBuffer_ = 0;
    texturesProgram_ = 0;
    texturesMaterialId_ = 0;
}

void MaterialBinder::ForgetDead() {
    entries_.ForgetDead([this](Entry& entry) { Free(entry); });
}

void MaterialBinder::Free(Entry& entry) {
    // GL may hand a deleted name out again; a stale match here would make Bind skip binding the
    // new buffer.
    if (entry.buffer == currentBuffer_) currentBuffer_ = 0;
    glDeleteBuffers(1, &entry.buffer);
}

void MaterialBinder::WriteBuffer(Entry& entry, GlProgram& program, const Material& material) {
    ++valueUploads_;
    scratch_.assign(static_cast<size_t>(program.materialBlockSize()), 0);
    const auto& uniforms = program.source().materialUniforms;
    for (size_t i = 0; i < uniforms.size(); ++i) {
        const MaterialUniform& u = uniforms[i];
        const GLint offset = program.materialOffsets()[i];
        if (offset < 0) continue;
        float values[4] = {u.fallback.x, u.fallback.y, u.fallback.z, u.fallback.w};
        size_t count = 4;
        if (u.type == ShaderPropertyType::Color) {
            Color c = Color::fromGlm(u.fallback.toGlm());
            material.TryGetColor(u.name, c);
            values[0] = c.r, values[1] = c.g, values[2] = c.b, values[3] = c.a;
        } else if (u.type == ShaderPropertyType::Vector) {
            Vector4 v = u.fallback;
            material.TryGetVector(u.name, v);
            values[0] = v.x, values[1] = v.y, values[2] = v.z, values[3] = v.w;
        } else if (u.type == ShaderPropertyType::Float) {
            material.TryGetFloat(u.name, values[0]);
            // A float is written as 4 bytes only: one at offset 12 may have a neighbour at 16,
            // which a 16-byte copy would overwrite.
            count = 1;
        }
        std::memcpy(scratch_.data() + offset, values, count * sizeof(float));
    }
    if (!entry.buffer) glGenBuffers(1, &entry.buffer);
    glBindBuffer(GL_UNIFORM_BUFFER, entry.buffer);
    glBufferData(GL_UNIFORM_BUFFER, static_cast<GLsizeiptr>(scratch_.size()), scratch_.data(), GL_DYNAMIC_DRAW);
    // Only the generic binding moved; the indexed one the blocks read is set in Bind.
    entry.bufferVersion = material.version();
    entry.bufferLayout = &program.source();
}

void MaterialBinder::BindTextures(GlProgram& program, const Material& material) {
    const auto& uniforms = program.source().materialUniforms;
    for (size_t i = 0; i < uniforms.size(); ++i) {
        const int unit = program.textureUnits()[i];
        if (unit < 0) continue;
        Texture* texture = nullptr;
        material.TryGetTexture(uniforms[i].name, texture);
        // The unit is selected before textures_.Get, which may bind the texture to upload it; that
        // way it disturbs only the unit about to be set.
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
        glBindTexture(GL_TEXTURE_2D, textures_.Get(texture));
    }
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace engine::gl
