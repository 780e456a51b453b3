#include "engine/gl/MaterialBinder.h"

#include <algorithm>

namespace engine::gl {

GlProgram* MaterialBinder::ProgramFor(const Material& material) {
    Choice& choice = choices_[material.GetInstanceID()];
    const Shader* shader = material.shader.get();
    if (choice.version == material.version() && choice.shader == shader && choice.program) return choice.program;
    std::vector<std::string> defines;
    if (shader) {
        for (const std::string& keyword : material.enabledKeywords()) {
            if (shader->HasKeyword(keyword)) defines.push_back(keyword);
        }
        std::sort(defines.begin(), defines.end());
    }
    // A material without a shader is drawn plain lit rather than not at all.
    choice.program = programs_.Get(shader ? shader->program : "lit", defines);
    choice.version = material.version();
    choice.shader = shader;
    return choice.program;
}

void MaterialBinder::Bind(GlProgram& program, const Material& material) {
    if (currentProgram_ != program.id()) {
        glUseProgram(program.id());
        currentProgram_ = program.id();
    }
    if (program.boundMaterialId != material.GetInstanceID() || program.boundMaterialVersion != material.version()) {
        UploadValues(program, material);
        program.boundMaterialId = material.GetInstanceID();
        program.boundMaterialVersion = material.version();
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
    currentProgram_ = 0;
    texturesProgram_ = 0;
    texturesMaterialId_ = 0;
}

void MaterialBinder::UploadValues(GlProgram& program, const Material& material) {
    ++valueUploads_;
    const auto& uniforms = program.source().materialUniforms;
    for (size_t i = 0; i < uniforms.size(); ++i) {
        const MaterialUniform& u = uniforms[i];
        const GLint location = program.materialLocations()[i];
        if (location < 0) continue;
        switch (u.type) {
            case ShaderPropertyType::Color: {
                Color c = Color::fromGlm(u.fallback.toGlm());
                material.TryGetColor(u.name, c);
                glUniform4f(location, c.r, c.g, c.b, c.a);
                break;
            }
            case ShaderPropertyType::Vector: {
                Vector4 v = u.fallback;
                material.TryGetVector(u.name, v);
                glUniform4f(location, v.x, v.y, v.z, v.w);
                break;
            }
            case ShaderPropertyType::Float: {
                float f = u.fallback.x;
                material.TryGetFloat(u.name, f);
                glUniform1f(location, f);
                break;
            }
            case ShaderPropertyType::Texture:
                break;  // bound to its unit in BindTextures
        }
    }
}

void MaterialBinder::BindTextures(GlProgram& program, const Material& material) {
    const auto& uniforms = program.source().materialUniforms;
    for (size_t i = 0; i < uniforms.size(); ++i) {
        const int unit = program.textureUnits()[i];
        if (unit < 0) continue;
        Texture* texture = nullptr;
        material.TryGetTexture(uniforms[i].name, texture);
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
        glBindTexture(GL_TEXTURE_2D, textures_.Get(texture));
    }
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace engine::gl
