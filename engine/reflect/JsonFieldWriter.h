/*
 * A field visitor that only reads the fields it is given and collects them in one ordered JSON
 * object. Scalars go straight to Put, and the maths types, curves and gradients are first
 * converted by WriteJson. Nested objects and arrays are bracketed by Begin and End calls, and
 * result() gives the finished tree once these are balanced.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/reflect/FieldVisitor.h"

namespace engine {

// Writes visited fields into a JSON object in visit order (the member order of the class).
class JsonFieldWriter final : public FieldVisitor {
public:
    // How a reference is written; by default "@assetPath" for assets, the object's name otherwise.
    using RefNamer = std::function<nlohmann::ordered_json(const Object* target)>;

    explicit JsonFieldWriter(RefNamer nameRef = nullptr);
    // Refers to the writer's own tree, so it must be copied or moved out before the writer is
    // destroyed.
    nlohmann::ordered_json& result() { return root_; }

    void Value(const char* name, bool& v) override { Put(name, v); }
    void Value(const char* name, int32_t& v) override { Put(name, v); }
    void Value(const char* name, int64_t& v) override { Put(name, v); }
    // JSON numbers are stored as double, so the float is widened exactly: 0.1f is held as about
    // 0.100000001490116, not as 0.1.
    void Value(const char* name, float& v) override { Put(name, v); }
    void Value(const char* name, double& v) override { Put(name, v); }
    void Value(const char* name, std::string& v) override { Put(name, v); }
    void Value(const char* name, Vector2& v) override;
    void Value(const char* name, Vector3& v) override;
    void Value(const char* name, Vector4& v) override;
    void Value(const char* name, Quaternion& v) override;
    void Value(const char* name, Color& v) override;
    void Value(const char* name, Rect& v) override;
    void Value(const char* name, AnimationCurve& v) override;
    void Value(const char* name, Gradient& v) override;
    void Reference(const char* name, RefField& ref) override;
    void EnumValue(const char* name, int32_t& v, const char* const* names, size_t count) override;
    bool BeginObject(const char* name) override;
    void EndObject() override;
    size_t BeginArray(const char* name, size_t currentSize) override;
    void EndArray() override;

private:
    void Put(const char* name, nlohmann::ordered_json value);

    // Starts as an object rather than null, so a type without fields gives {}.
    nlohmann::ordered_json root_ = nlohmann::ordered_json::object();
    // Non-owning pointers into root_, outermost first; never empty between balanced calls, as the
    // constructor pushes root_.
    std::vector<nlohmann::ordered_json*> stack_;
    RefNamer nameRef_;
};

}  // namespace engine
