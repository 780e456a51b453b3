/*
 * Looks up and changes a material's named values, layered over the defaults its shader declares.
 * Reads search the material's own list first and then the shader's declaration, while writes go
 * through Store and touch only the material. Every change made through the setters and keyword
 * methods raises version_, which is how the drawing side notices it. OnLoaded compares the stored
 * names with the shader once the file has been read.
 */
#include "engine/render/Material.h"

#include <algorithm>

#include "engine/render/AssetErrors.h"

namespace engine {

// A linear search that returns the first match or null. The pointer goes into the vector, so it is
// good only until that list next grows or shrinks.
template <class T>
const MaterialValue<T>* Material::Find(const std::vector<MaterialValue<T>>& list, std::string_view propertyName) {
    for (const MaterialValue<T>& entry : list) {
        if (entry.name == propertyName) return &entry;
    }
    return nullptr;
}

// Overwrites the entry with this name or appends one, so setting a property twice leaves a single
// entry. V is separate from T because textures arrive as Texture* and are stored as Ref<Texture>.
template <class T, class V>
void Material::Store(std::vector<MaterialValue<T>>& list, std::string_view propertyName, V value) {
    // Counted even when the new value equals the old one; no comparison is made.
    ++version_;
    for (MaterialValue<T>& entry : list) {
        if (entry.name == propertyName) {
            entry.value = value;
            return;
        }
    }
    list.push_back({std::string(propertyName), T(value)});
}

// Null both when there is no shader and when the shader lacks the property, so callers need no
// shader check of their own.
const ShaderProperty* Material::Declared(std::string_view propertyName) const {
    const Shader* s = shader.get();
    return s ? s->FindProperty(propertyName) : nullptr;
}

bool Material::HasProperty(std::string_view propertyName) const { return Declared(propertyName) != nullptr; }

// Leaves `out` untouched when it returns false; GetColor relies on this to keep its white
// fallback, and the other getters use the same pattern. It can succeed where HasProperty is false,
// because the material's own entry needs no declaration.
bool Material::TryGetColor(std::string_view propertyName, Color& out) const {
    if (const auto* own = Find(colors, propertyName)) {
        out = own->value;
        return true;
    }
    const ShaderProperty* declared = Declared(propertyName);
    if (declared) out = declared->color;
    return declared != nullptr;
}

bool Material::TryGetFloat(std::string_view propertyName, float& out) const {
    if (const auto* own = Find(floats, propertyName)) {
        out = own->value;
        return true;
    }
    const ShaderProperty* declared = Declared(propertyName);
    if (declared) out = declared->value;
    return declared != nullptr;
}

bool Material::TryGetVector(std::string_view propertyName, Vector4& out) const {
    if (const auto* own = Find(vectors, propertyName)) {
        out = own->value;
        return true;
    }
    const ShaderProperty* declared = Declared(propertyName);
    if (declared) out = declared->vector;
    return declared != nullptr;
}

// True means an entry or a declaration was found, not that a texture exists: an own entry holding
// null still returns true with a null `out`, and it hides the shader's default.
bool Material::TryGetTexture(std::string_view propertyName, Texture*& out) const {
    if (const auto* own = Find(textures, propertyName)) {
        out = own->value.get();
        return true;
    }
    const ShaderProperty* declared = Declared(propertyName);
    if (declared) out = declared->texture.get();
    return declared != nullptr;
}

Color Material::GetColor(std::string_view propertyName) const {
    Color value = Color::white();
    TryGetColor(propertyName, value);
    return value;
}

float Material::GetFloat(std::string_view propertyName) const {
    float value = 0;
    TryGetFloat(propertyName, value);
    return value;
}

Vector4 Material::GetVector(std::string_view propertyName) const {
    Vector4 value = Vector4::zero();
    TryGetVector(propertyName, value);
    return value;
}

Texture* Material::GetTexture(std::string_view propertyName) const {
    Texture* value = nullptr;
    TryGetTexture(propertyName, value);
    return value;
}

void Material::SetColor(std::string_view propertyName, Color value) { Store(colors, propertyName, value); }
void Material::SetFloat(std::string_view propertyName, float value) { Store(floats, propertyName, value); }
void Material::SetVector(std::string_view propertyName, Vector4 value) { Store(vectors, propertyName, value); }
void Material::SetTexture(std::string_view propertyName, Texture* value) { Store(textures, propertyName, value); }

void Material::EnableKeyword(std::string_view keyword) {
    // Returning early keeps the list free of duplicates and leaves the version alone when nothing
    // changes.
    if (IsKeywordEnabled(keyword)) return;
    keywords.emplace_back(keyword);
    ++version_;
}

void Material::DisableKeyword(std::string_view keyword) {
    // std::erase removes every equal entry and returns how many, so a keyword listed twice in a
    // file goes in one call, and disabling one that is absent does not raise the version.
    if (std::erase(keywords, keyword) > 0) ++version_;
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::find(keywords.begin(), keywords.end(), keyword) != keywords.end();
}

int32_t Material::resolvedRenderQueue() const {
    // Zero is a valid queue of its own; any negative value, not just -1, defers to the shader.
    if (renderQueue >= 0) return renderQueue;
    const Shader* s = shader.get();
    return s ? s->defaultRenderQueue() : Shader::kOpaqueQueue;
}

void Material::OnLoaded() {
    const Shader* s = shader.get();
    if (!s) {
        ReportAssetError(*this, "shader: expected a shader (\"@shaders/Lit\"); drawn as plain lit");
        // Without a shader there are no declarations to compare with, so the checks below are
        // skipped and the material stays usable.
        return;
    }
    // Only reports; the undeclared entry stays in its list. The message gives the list and index
    // so the entry can be found in the file, such as `floats[2].name`.
    auto check = [&](const char* list, size_t index, const std::string& propertyName) {
        if (s->FindProperty(propertyName)) return;
        ReportAssetError(*this, std::string(list) + "[" + std::to_string(index) + "].name: shader \"" + s->name +
                                    "\" has no property \"" + propertyName + "\"");
    };
    for (size_t i = 0; i < colors.size(); ++i) check("colors", i, colors[i].name);
    for (size_t i = 0; i < floats.size(); ++i) check("floats", i, floats[i].name);
    for (size_t i = 0; i < vectors.size(); ++i) check("vectors", i, vectors[i].name);
    for (size_t i = 0; i < textures.size(); ++i) check("textures", i, textures[i].name);
}

}  // namespace engine
