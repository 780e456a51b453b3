#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector4.h"
#include "engine/render/Texture.h"

namespace engine {

enum class ShaderPropertyType { Color, Float, Vector, Texture };
enum class BlendMode { Opaque, Alpha, Additive };

// One property a shader reads, with the value a material that does not set it gets.
//   {"name": "_Color", "type": "Color", "color": "#ffffff"}
//   {"name": "_Middle", "type": "Float", "value": 0.5}
//   {"name": "_MainTex", "type": "Texture"}            (white unless "texture" names one)
struct ShaderProperty {
    GOBBLER_FIELDS(name, type, color, value, vector, texture)
    std::string name;
    std::string type = "Color";  // "Color", "Float", "Vector" or "Texture"
    Color color = Color::white();
    float value = 0;
    Vector4 vector;
    Ref<Texture> texture;

    // The parsed `type`; Color when it names no type (loading reports that).
    ShaderPropertyType kind() const;
};

// What a material is drawn with: one of the drawing side's GL programs ("lit", "unlit", "sky",
// "particle"), the properties and keywords that program reads, and how it blends.
//   {"type": "Shader", "name": "Gobbler/Lit", "program": "lit", "blend": "Opaque",
//    "properties": [...], "keywords": ["_EMISSION"]}
class Shader : public Asset {
    GOBBLER_OBJECT(Shader, Asset, program, blend, renderQueue, zWrite, properties, keywords)
public:
    std::string program = "lit";
    std::string blend = "Opaque";  // "Opaque", "Alpha" or "Additive"
    int32_t renderQueue = -1;      // -1: 2000 for opaque shaders, 3000 for blended ones
    bool zWrite = true;            // blended shaders never write depth
    std::vector<ShaderProperty> properties;
    std::vector<std::string> keywords;  // the keywords the program understands

    static constexpr int32_t kOpaqueQueue = 2000;
    static constexpr int32_t kTransparentQueue = 3000;
    // Queues from here on are drawn after the opaque ones, back to front.
    static constexpr int32_t kFirstTransparentQueue = 2500;

    const ShaderProperty* FindProperty(std::string_view propertyName) const;
    bool HasKeyword(std::string_view keyword) const;
    // The parsed `blend`; Opaque when it names no mode (loading reports that).
    BlendMode blendMode() const;
    int32_t defaultRenderQueue() const;

    // Checks the declarations (type names, blend name) and reports what is wrong.
    void OnLoaded() override;
};

}  // namespace engine
