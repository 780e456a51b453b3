/*
 * Turns the text a shader asset holds for its blend mode and property types into enums, and looks
 * up its properties and keywords. The text is parsed again on each call, so there is no cached
 * value to refresh after an edit. Unknown names are reported by OnLoaded, while kind and blendMode
 * quietly fall back to a default.
 */
#include "engine/render/Shader.h"

#include "engine/render/AssetErrors.h"

namespace engine {
namespace {

// Names must match exactly, case included, so "color" fails. `out` is written only on a match,
// which lets callers preset their fallback.
bool ParsePropertyType(std::string_view text, ShaderPropertyType& out) {
    constexpr std::pair<std::string_view, ShaderPropertyType> kTypes[] = {
        {"Color", ShaderPropertyType::Color},
        {"Float", ShaderPropertyType::Float},
        {"Vector", ShaderPropertyType::Vector},
        {"Texture", ShaderPropertyType::Texture},
    };
    for (const auto& [name, type] : kTypes) {
        if (name == text) {
            out = type;
            return true;
        }
    }
    return false;
}

// Leaves `out` alone on a miss, as ParsePropertyType does.
bool ParseBlend(std::string_view text, BlendMode& out) {
    constexpr std::pair<std::string_view, BlendMode> kModes[] = {
        {"Opaque", BlendMode::Opaque},
        {"Alpha", BlendMode::Alpha},
        {"Additive", BlendMode::Additive},
    };
    for (const auto& [name, mode] : kModes) {
        if (name == text) {
            out = mode;
            return true;
        }
    }
    return false;
}

}  // namespace

ShaderPropertyType ShaderProperty::kind() const {
    ShaderPropertyType parsed = ShaderPropertyType::Color;
    ParsePropertyType(type, parsed);
    return parsed;
}

BlendMode Shader::blendMode() const {
    BlendMode parsed = BlendMode::Opaque;
    ParseBlend(blend, parsed);
    return parsed;
}

// The first property wins when a name occurs twice. The result points into `properties`, so
// changing that vector can invalidate it.
const ShaderProperty* Shader::FindProperty(std::string_view propertyName) const {
    for (const ShaderProperty& p : properties) {
        if (p.name == propertyName) return &p;
    }
    return nullptr;
}

bool Shader::HasKeyword(std::string_view keyword) const {
    for (const std::string& k : keywords) {
        if (k == keyword) return true;
    }
    return false;
}

int32_t Shader::defaultRenderQueue() const {
    // 0 is an explicit queue too; only a negative value asks for the default. An "Alpha" shader
    // gives 3000 with -1, but 2100 with 2100.
    if (renderQueue >= 0) return renderQueue;
    return blendMode() == BlendMode::Opaque ? kOpaqueQueue : kTransparentQueue;
}

// Reports each problem and carries on, so one load shows them all.
void Shader::OnLoaded() {
    // Parsed only to learn whether the name is known; the value is not used.
    BlendMode mode;
    if (!ParseBlend(blend, mode)) {
        ReportAssetError(*this, "blend: expected \"Opaque\", \"Alpha\" or \"Additive\", not \"" + blend + "\"");
    }
    for (size_t i = 0; i < properties.size(); ++i) {
        const ShaderProperty& p = properties[i];
        const std::string where = "properties[" + std::to_string(i) + "]";
        if (p.name.empty()) ReportAssetError(*this, where + ".name: expected a property name");
        ShaderPropertyType type;
        if (!ParsePropertyType(p.type, type)) {
            ReportAssetError(*this, where + ".type: expected \"Color\", \"Float\", \"Vector\" or \"Texture\", not \"" +
                                        p.type + "\"");
        }
    }
}

}  // namespace engine
