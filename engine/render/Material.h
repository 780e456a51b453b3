#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector4.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {

// A named value a material sets: {"name": "_Color", "value": "#ff8800"}.
template <class T>
struct MaterialValue {
    GOBBLER_FIELDS(name, value)
    std::string name;
    T value{};
};

// A shader and the values of its properties and keywords. A copy (`Material(const Material&)`)
// is a private material: changing it leaves the original alone.
//   {"type": "Material", "shader": "@shaders/Lit", "colors": [{"name": "_Color", "value": "#ff8800"}],
//    "floats": [...], "vectors": [...], "textures": [{"name": "_MainTex", "value": "@textures/leaf"}],
//    "keywords": ["_EMISSION"], "renderQueue": 2000}
class Material : public Asset {
    GOBBLER_OBJECT(Material, Asset, shader, renderQueue, colors, floats, vectors, textures, keywords)
public:
    Ref<Shader> shader;
    int32_t renderQueue = -1;  // -1: the shader's queue

    Material() = default;
    explicit Material(Shader* shader) : shader(shader) {}

    // Whether the shader declares the property; values set without a declaration are kept but unused.
    bool HasProperty(std::string_view propertyName) const;

    // The value set on this material, else the shader's default; false when neither has one.
    bool TryGetColor(std::string_view propertyName, Color& out) const;
    bool TryGetFloat(std::string_view propertyName, float& out) const;
    bool TryGetVector(std::string_view propertyName, Vector4& out) const;
    bool TryGetTexture(std::string_view propertyName, Texture*& out) const;
    // The value set on this material, else the shader's default, else white / 0 / zero / none.
    Color GetColor(std::string_view propertyName) const;
    float GetFloat(std::string_view propertyName) const;
    Vector4 GetVector(std::string_view propertyName) const;
    Texture* GetTexture(std::string_view propertyName) const;
    void SetColor(std::string_view propertyName, Color value);
    void SetFloat(std::string_view propertyName, float value);
    void SetVector(std::string_view propertyName, Vector4 value);
    void SetTexture(std::string_view propertyName, Texture* value);

    // The main colour "_Color" and main texture "_MainTex".
    Color color() const { return GetColor("_Color"); }
    void SetColor(Color value) { SetColor("_Color", value); }
    Texture* mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(Texture* value) { SetTexture("_MainTex", value); }

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;
    const std::vector<std::string>& enabledKeywords() const { return keywords; }

    // The queue it is drawn in: its own `renderQueue`, else the shader's.
    int32_t resolvedRenderQueue() const;
    // Changes with every Set / Enable / Disable, so the drawing side uploads only what changed.
    uint64_t version() const { return version_; }

    // Reports properties the shader does not declare (most often a typing slip in the file).
    void OnLoaded() override;

private:
    template <class T>
    static const MaterialValue<T>* Find(const std::vector<MaterialValue<T>>& list, std::string_view propertyName);
    template <class T, class V>
    void Store(std::vector<MaterialValue<T>>& list, std::string_view propertyName, V value);
    const ShaderProperty* Declared(std::string_view propertyName) const;

    std::vector<MaterialValue<Color>> colors;
    std::vector<MaterialValue<float>> floats;
    std::vector<MaterialValue<Vector4>> vectors;
    std::vector<MaterialValue<Ref<Texture>>> textures;
    std::vector<std::string> keywords;
    uint64_t version_ = 1;
};

}  // namespace engine
