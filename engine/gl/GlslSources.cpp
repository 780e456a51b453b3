/*
 * Holds the GLSL text of the mesh, sky, particle and bloom programs, and a table that pairs vertex
 * and fragment stages and lists their material uniforms with default values. FindProgramSource
 * hands out entries of that table, and GlslPrefix makes the opening lines that GlProgram::Build
 * puts before both stages. The bodies therefore carry no #version line of their own. Uniform names
 * tie the parts together: the table, the shader text and the lookups in GlProgram must spell them
 * alike.
 */
#include "engine/gl/GlslSources.h"

namespace engine::gl {
namespace {

// Mesh vertices: per-vertex data in slots 0..3, the per-instance object matrices in 4..10.
const char* kMeshVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
layout(location = 4) in mat4 a_model;
layout(location = 8) in mat3 a_normalMatrix;
uniform mat4 u_viewProjection;
uniform vec3 u_cameraPosition;
uniform vec3 u_cameraForward;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;
out vec3 v_toCamera;
out float v_fogDepth;
void main() {
    vec4 world = a_model * vec4(a_position, 1.0);
    v_normal = a_normalMatrix * a_normal;
    v_uv = a_uv;
    v_color = a_color;
    v_toCamera = u_cameraPosition - world.xyz;
    v_fogDepth = dot(world.xyz - u_cameraPosition, u_cameraForward);
    gl_Position = u_viewProjection * world;
}
)";

// Fog by distance along the view: x = 0 none, 1 linear (y start, z end), 2 exponential (w density).
#define GOBBLER_FOG_GLSL                                                                         \
    "uniform vec4 u_fogColor;\n"                                                                 \
    "uniform vec4 u_fogParams;\n"                                                                \
    "float fogFactor(float d) {\n"                                                               \
    "    if (u_fogParams.x < 0.5) return 1.0;\n"                                                 \
    "    if (u_fogParams.x < 1.5) {\n"                                                           \
    "        float span = u_fogParams.z - u_fogParams.y;\n"                                      \
    "        if (span <= 0.0) return d < u_fogParams.z ? 1.0 : 0.0;\n"                           \
    "        return clamp((u_fogParams.z - d) / span, 0.0, 1.0);\n"                             \
    "    }\n"                                                                                    \
    "    return clamp(exp(-u_fogParams.w * d), 0.0, 1.0);\n"                                     \
    "}\n"                                                                                        \
    "vec3 applyFog(vec3 rgb, float d) { return mix(u_fogColor.rgb, rgb, fogFactor(d)); }\n"

// The wrapped diffuse term is 1 facing the light, about 0.17 at a right angle and 0 from a cosine
// of -0.2 down. Ambient is scaled from 0.6 for normals pointing down to 1.0 for those pointing up.
// u_lightDirection points away from the light and is not normalised here, so it must arrive with
// unit length. _EmissionColor stays in the block without _EMISSION, so the define does not move
// any offsets. Fog comes last and leaves alpha alone, so added and emitted colour fades with
// distance too.
const char* kLitFragment = GOBBLER_FOG_GLSL R"(
layout(std140) uniform Material {
    vec4 _Color;
    vec4 _TintColor;
    vec4 _ColorAdd;
    vec4 _EmissionColor;
};
uniform sampler2D _MainTex;
uniform vec3 u_lightDirection;
uniform vec3 u_lightColor;
uniform vec3 u_ambient;
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;
in vec3 v_toCamera;
in float v_fogDepth;
out vec4 o_color;
// Soft toy lighting: the light wraps past the terminator, the ambient is brighter from above, a
// rim lifts edges off the background and a small sheen marks the curve.
void main() {
    vec4 albedo = texture(_MainTex, v_uv) * _Color * _TintColor * v_color;
    vec3 n = normalize(v_normal);
    vec3 toLight = -u_lightDirection;
    vec3 toCamera = normalize(v_toCamera);
    float diffuse = max((dot(n, toLight) + 0.2) / 1.2, 0.0);
    vec3 ambient = u_ambient * (0.8 + 0.2 * n.y);
    // Only on sides: ground seen edge-on far away would glow all over.
    float rim = pow(1.0 - max(dot(n, toCamera), 0.0), 3.0) * (1.0 - max(n.y, 0.0));
    float sheen = pow(max(dot(n, normalize(toLight + toCamera)), 0.0), 24.0);
    vec3 rgb = albedo.rgb * (ambient + u_lightColor * diffuse + 0.3 * rim) + u_lightColor * sheen * 0.08;
#ifdef _EMISSION
    rgb += _EmissionColor.rgb;
#endif
    rgb += _ColorAdd.rgb;
    o_color = vec4(applyFog(rgb, v_fogDepth), albedo.a);
}
)";

// Declares only the mesh outputs it needs, apart from v_normal, which it ignores. _ColorAdd goes
// in before the fog, so a tint cannot shine through full fog. With linear fog from 10 to 50, a
// point at depth 20 has a factor of (50 - 20) / 40 = 0.75: three quarters its own colour, one
// quarter fog. Additive drawing gets black as the fog colour, so the same point simply adds 75
// percent of its light.
const char* kUnlitFragment = GOBBLER_FOG_GLSL R"(
layout(std140) uniform Material {
    vec4 _Color;
    vec4 _TintColor;
    vec4 _ColorAdd;
};
uniform sampler2D _MainTex;
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;
in float v_fogDepth;
out vec4 o_color;
void main() {
    vec4 albedo = texture(_MainTex, v_uv) * _Color * _TintColor * v_color;
    o_color = vec4(applyFog(albedo.rgb + _ColorAdd.rgb, v_fogDepth), albedo.a);
}
)";

// One triangle that covers the viewport; v_uv runs 0..1 across it, bottom-left first.
const char* kFullscreenVertex = R"(
out vec2 v_uv;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    v_uv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 1.0, 1.0);
}
)";

// Bottom (1) to the blend point (2) to the top (3) of the camera's picture.
const char* kSkyFragment = R"(
layout(std140) uniform Material {
    vec4 _SkyColor1;
    vec4 _SkyColor2;
    vec4 _SkyColor3;
    float _Middle;
};
in vec2 v_uv;
out vec4 o_color;
void main() {
    float t = clamp(v_uv.y, 0.0, 1.0);
    float m = clamp(_Middle, 0.001, 0.999);
    vec4 c = t < m ? mix(_SkyColor1, _SkyColor2, t / m) : mix(_SkyColor2, _SkyColor3, (t - m) / (1.0 - m));
    o_color = vec4(c.rgb, 1.0);
}
)";

// A quad corner in slot 0; each particle's centre and size, and colour, per instance.
const char* kParticleVertex = R"(
layout(location = 0) in vec2 a_corner;
layout(location = 4) in vec4 a_centreSize;
layout(location = 5) in vec4 a_color;
uniform mat4 u_viewProjection;
uniform vec3 u_cameraPosition;
uniform vec3 u_cameraForward;
uniform vec3 u_cameraRight;
uniform vec3 u_cameraUp;
out vec2 v_uv;
out vec4 v_color;
out float v_fogDepth;
void main() {
    vec3 world = a_centreSize.xyz + (u_cameraRight * a_corner.x + u_cameraUp * a_corner.y) * a_centreSize.w;
    v_uv = a_corner + 0.5;
    v_color = a_color;
    v_fogDepth = dot(world - u_cameraPosition, u_cameraForward);
    gl_Position = u_viewProjection * vec4(world, 1.0);
}
)";

// `disc` is 1 up to a fifth of the way from the centre to the edge, 0.5 at three fifths, and 0
// from the edge out to the corners. _Roundness mixes between a constant 1 and that shape: at 0.5 a
// point with disc 0.5 keeps 0.75 of its alpha. Only alpha is shaped, and the colour is not
// multiplied by it, so the roundness shows only through blending that uses source alpha.
const char* kParticleFragment = GOBBLER_FOG_GLSL R"(
layout(std140) uniform Material {
    vec4 _Color;
    vec4 _TintColor;
    float _Roundness;
};
uniform sampler2D _MainTex;
in vec2 v_uv;
in vec4 v_color;
in float v_fogDepth;
out vec4 o_color;
void main() {
    vec4 c = texture(_MainTex, v_uv) * v_color * _Color * _TintColor;
    // A soft round dot unless the material asks for the plain square.
    float disc = 1.0 - smoothstep(0.2, 1.0, length(v_uv - 0.5) * 2.0);
    c.a *= mix(1.0, disc, _Roundness);
    o_color = vec4(applyFog(c.rgb, v_fogDepth), c.a);
}
)";

// Brightness is the largest channel, and all three are scaled by the same factor, which keeps the
// hue. With a threshold of 0.8, the colour (1.0, 0.5, 0.25) has a factor of 0.2 and gives (0.2,
// 0.1, 0.05); anything at or below the threshold turns black. The 0.0001 floor avoids dividing
// zero by zero on black pixels.
const char* kBloomBrightFragment = R"(
uniform sampler2D u_source;
uniform float u_threshold;
in vec2 v_uv;
out vec4 o_color;
void main() {
    vec3 c = texture(u_source, v_uv).rgb;
    float brightness = max(c.r, max(c.g, c.b));
    float keep = max(brightness - u_threshold, 0.0) / max(brightness, 0.0001);
    o_color = vec4(c * keep, 1.0);
}
)";

// Nine-tap Gaussian in five fetches, leaning on bilinear filtering between texel pairs.
const char* kBloomBlurFragment = R"(
uniform sampler2D u_source;
uniform vec2 u_step;
in vec2 v_uv;
out vec4 o_color;
void main() {
    vec3 sum = texture(u_source, v_uv).rgb * 0.2270270270;
    sum += texture(u_source, v_uv + u_step * 1.3846153846).rgb * 0.3162162162;
    sum += texture(u_source, v_uv - u_step * 1.3846153846).rgb * 0.3162162162;
    sum += texture(u_source, v_uv + u_step * 3.2307692308).rgb * 0.0702702703;
    sum += texture(u_source, v_uv - u_step * 3.2307692308).rgb * 0.0702702703;
    o_color = vec4(sum, 1.0);
}
)";

// Adds the glow to the untouched scene colour: scene 0.7 with bloom 0.4 at intensity 0.5 gives
// 0.9. The sum is not limited here, and the output is opaque whatever alpha the scene target
// holds.
const char* kBloomCompositeFragment = R"(
uniform sampler2D u_scene;
uniform sampler2D u_bloom;
uniform float u_intensity;
in vec2 v_uv;
out vec4 o_color;
void main() {
    o_color = vec4(texture(u_scene, v_uv).rgb + texture(u_bloom, v_uv).rgb * u_intensity, 1.0);
}
)";

// Neutral values for the table below: ones leave a product unchanged and zeros leave a sum
// unchanged.
constexpr Vector4 kWhite{1, 1, 1, 1};
constexpr Vector4 kNone{0, 0, 0, 0};

// The table is built on the first call and never changes afterwards. Pointers to its entries stay
// valid until the process shuts down, which GlProgram relies on when it stores one.
const std::vector<ProgramSource>& Programs() {
    using T = ShaderPropertyType;
    // Each entry gives the name, the vertex stage, the fragment stage and the material uniforms.
    // The order of the uniforms sets the indices of materialOffsets() and textureUnits(), but need
    // not follow the block: "particle" lists _MainTex first, though samplers live outside it. A
    // name that the block lacks does not fail the build; its offset is just -1. Single floats sit
    // in the first component. The bloom programs have no material uniforms, only plain ones.
    // GlRenderer checks for the name "sky", so renaming that entry would turn skies into the
    // background colour.
    static const std::vector<ProgramSource> programs = {
        {"lit", kMeshVertex, kLitFragment,
         {{"_Color", T::Color, kWhite},
          {"_MainTex", T::Texture, kWhite},
          {"_TintColor", T::Color, kWhite},
          {"_ColorAdd", T::Color, kNone},
          {"_EmissionColor", T::Color, kNone}}},
        {"unlit", kMeshVertex, kUnlitFragment,
         {{"_Color", T::Color, kWhite},
          {"_MainTex", T::Texture, kWhite},
          {"_TintColor", T::Color, kWhite},
          {"_ColorAdd", T::Color, kNone}}},
        {"sky", kFullscreenVertex, kSkyFragment,
         {{"_SkyColor1", T::Color, {0.97f, 0.85f, 0.77f, 1}},
          {"_SkyColor2", T::Color, {0.62f, 0.83f, 0.94f, 1}},
          {"_SkyColor3", T::Color, {0.29f, 0.56f, 0.85f, 1}},
          {"_Middle", T::Float, {0.5f, 0, 0, 0}}}},
        {"particle", kParticleVertex, kParticleFragment,
         {{"_MainTex", T::Texture, kWhite},
          {"_Color", T::Color, kWhite},
          {"_TintColor", T::Color, kWhite},
          {"_Roundness", T::Float, {1, 0, 0, 0}}}},
        {"bloom-bright", kFullscreenVertex, kBloomBrightFragment, {}},
        {"bloom-blur", kFullscreenVertex, kBloomBlurFragment, {}},
        {"bloom-composite", kFullscreenVertex, kBloomCompositeFragment, {}},
    };
    return programs;
}

}  // namespace

// Compares names exactly, case included, and returns null for an unknown one. A linear search is
// enough for so short a table.
const ProgramSource* FindProgramSource(std::string_view name) {
    for (const ProgramSource& p : Programs()) {
        if (p.name == name) return &p;
    }
    return nullptr;
}

// The order of `defines` is kept in the text, and the text is part of the key for stored programs,
// so the same defines in another order count as a different program.
std::string GlslPrefix(bool gles, const std::vector<std::string>& defines) {
    // #version has to come before everything else in the source. GLES fragment shaders have no
    // default precision for floats, so one must be declared before the body uses them.
    std::string prefix = gles ? "#version 300 es\nprecision highp float;\nprecision highp int;\n" : "#version 330 core\n";
    // "_EMISSION" becomes "#define _EMISSION 1", which satisfies both #ifdef and #if. The newline
    // matters: the fog text begins directly with a declaration, which would otherwise join the
    // directive's line.
    for (const std::string& d : defines) prefix += "#define " + d + " 1\n";
    return prefix;
}

}  // namespace engine::gl
