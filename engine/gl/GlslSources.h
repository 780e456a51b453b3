#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector4.h"
#include "engine/render/Shader.h"

namespace engine::gl {

// A material value a program reads, with what it gets when neither the material nor its shader
// asset gives one (so a sparse shader file can never leave a colour at zero). Colours, vectors and
// floats live in the program's "Material" uniform block; textures are plain sampler uniforms.
struct MaterialUniform {
    const char* name;
    ShaderPropertyType type;
    Vector4 fallback;  // colours and vectors; x for floats; textures sample white
};

// The GLSL of one program, written once for both GLSL 3.30 core and GLSL ES 3.00: the version
// line and precision come from `GlslPrefix`.
struct ProgramSource {
    std::string_view name;
    const char* vertex;
    const char* fragment;
    std::vector<MaterialUniform> materialUniforms;
};

// The programs shader assets map to ("lit", "unlit", "sky", "particle") and the renderer's own
// post-processing ones ("bloom-bright", "bloom-blur", "bloom-composite"). Null for an unknown name.
const ProgramSource* FindProgramSource(std::string_view name);

// The first lines of every shader: "#version 330 core" on desktop GL, "#version 300 es" plus
// default precisions on GLES; then one #define per keyword.
std::string GlslPrefix(bool gles, const std::vector<std::string>& defines);

// Fixed attribute slots shared by every program and vertex layout.
enum AttributeSlot : unsigned {
    kPosition = 0,
    kNormal = 1,
    kUv = 2,
    kColor = 3,
    kInstanceModel = 4,   // four columns: 4..7
    kInstanceNormal = 8,  // three columns: 8..10
    kParticleCentreSize = 4,
    kParticleColor = 5,
};

}  // namespace engine::gl
