/*
 * Writes visited fields into a JSON tree through a stack of pointers to the open containers, the
 * root at the bottom. Put adds each value to the container on top, and BeginObject or BeginArray
 * adds an empty container there and pushes it, so later fields land inside until the matching End
 * call pops it. The calls must therefore pair up strictly.
 */
#include "engine/reflect/JsonFieldWriter.h"

#include "engine/assets/Asset.h"
#include "engine/math/MathJson.h"

namespace engine {

using nlohmann::ordered_json;

JsonFieldWriter::JsonFieldWriter(RefNamer nameRef) : nameRef_(std::move(nameRef)) { stack_.push_back(&root_); }

void JsonFieldWriter::Put(const char* name, ordered_json value) {
    ordered_json& top = *stack_.back();
    // Array elements have no key, so the name is dropped there. In an object, a name written twice
    // keeps its first position and takes the later value.
    if (top.is_array()) {
        top.push_back(std::move(value));
    } else {
        top[name] = std::move(value);
    }
}

void JsonFieldWriter::Value(const char* name, Vector2& v) { Put(name, ordered_json(WriteJson(v))); }
void JsonFieldWriter::Value(const char* name, Vector3& v) { Put(name, ordered_json(WriteJson(v))); }
void JsonFieldWriter::Value(const char* name, Vector4& v) { Put(name, ordered_json(WriteJson(v))); }
void JsonFieldWriter::Value(const char* name, Quaternion& v) { Put(name, ordered_json(WriteJson(v))); }
void JsonFieldWriter::Value(const char* name, Color& v) { Put(name, ordered_json(WriteJson(v))); }
void JsonFieldWriter::Value(const char* name, Rect& v) { Put(name, ordered_json(WriteJson(v))); }
void JsonFieldWriter::Value(const char* name, AnimationCurve& v) { Put(name, ordered_json(WriteJson(v))); }
void JsonFieldWriter::Value(const char* name, Gradient& v) { Put(name, ordered_json(WriteJson(v))); }

void JsonFieldWriter::Reference(const char* name, RefField& ref) {
    const Object* target = ref.GetObject();
    // A custom namer replaces the default rules entirely and is called for null targets too. By
    // default null is written as JSON null, and an asset without a path falls through to its plain
    // name.
    if (nameRef_) {
        Put(name, nameRef_(target));
    } else if (!target) {
        Put(name, nullptr);
    } else if (auto* asset = dynamic_cast<const Asset*>(target); asset && !asset->assetPath.empty()) {
        Put(name, "@" + asset->assetPath);
    } else {
        Put(name, target->name);
    }
}

void JsonFieldWriter::EnumValue(const char* name, int32_t& v, const char* const* names, size_t count) {
    // A value outside the name table is kept as its number, so nothing is lost: with 3 names, 2
    // writes names[2], while 3 or -1 writes the integer.
    if (v >= 0 && static_cast<size_t>(v) < count) {
        Put(name, names[v]);
    } else {
        Put(name, v);
    }
}

bool JsonFieldWriter::BeginObject(const char* name) {
    Put(name, ordered_json::object());
    ordered_json& top = *stack_.back();
    // The pointer must be to the element inside the parent, not to a copy. It stays valid while
    // the child is open because Put then changes only the child; the parent, whose growth could
    // move its elements, is next written after the pop.
    stack_.push_back(top.is_array() ? &top.back() : &top[name]);
    return true;
}

void JsonFieldWriter::EndObject() { stack_.pop_back(); }

size_t JsonFieldWriter::BeginArray(const char* name, size_t currentSize) {
    Put(name, ordered_json::array());
    ordered_json& top = *stack_.back();
    stack_.push_back(top.is_array() ? &top.back() : &top[name]);
    return currentSize;
}

void JsonFieldWriter::EndArray() { stack_.pop_back(); }

}  // namespace engine
