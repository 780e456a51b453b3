#pragma once
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/reflect/FieldVisitor.h"

namespace engine {

// Reads visited fields from a JSON object. Missing members keep their defaults; a member of the
// wrong kind keeps the default and reports "<path>: expected ..." through `onError`. Members that
// no field claims are reported as unknown.
class JsonFieldReader final : public FieldVisitor {
public:
    using RefResolver = std::function<Object*(const std::string& text, std::string& error)>;
    using ErrorSink = std::function<void(const std::string& path, const std::string& message)>;

    JsonFieldReader(const nlohmann::json& object, std::string basePath, ErrorSink onError,
                    RefResolver resolveRef = nullptr);

    // Members of the top object that the visit must not report as unknown ("type", "name" ...).
    void IgnoreMembers(std::vector<std::string> names) { ignored_ = std::move(names); }
    // Reports the members of the top object nobody visited; call after the visit.
    void ReportUnknownMembers();
    // For the player's record: a number or boolean of the wrong form is read as the nearest value
    // its field can hold (5000.5 as 5000, "true" as true) and reported as "read ... as ...",
    // instead of keeping the default.
    void ReadNearestValues() { nearestValues_ = true; }

    void Value(const char* name, bool& v) override;
    void Value(const char* name, int32_t& v) override;
    void Value(const char* name, int64_t& v) override;
    void Value(const char* name, float& v) override;
    void Value(const char* name, double& v) override;
    void Value(const char* name, std::string& v) override;
    void Value(const char* name, Vector2& v) override;
    void Value(const char* name, Vector3& v) override;
    void Value(const char* name, Vector4& v) override;
    void Value(const char* name, Quaternion& v) override;
    void Value(const char* name, Color& v) override;
    void Value(const char* name, Rect& v) override;
    void Value(const char* name, AnimationCurve& v) override;
    void Value(const char* name, Gradient& v) override;
    void Reference(const char* name, RefField& ref) override;
    // Accepts the value's name or its number.
    void EnumValue(const char* name, int32_t& v, const char* const* names, size_t count) override;
    bool BeginObject(const char* name) override;
    void EndObject() override;
    size_t BeginArray(const char* name, size_t currentSize) override;
    void BeginElement(size_t index) override;
    void EndArray() override;

private:
    struct Frame {
        const nlohmann::json* node;
        std::string path;
        std::vector<std::string> visited;  // object frames: member names claimed so far
        size_t element = 0;                // array frames: the element being visited
    };

    // The member (or array element) `name` of the current frame, or null when absent.
    const nlohmann::json* Find(const char* name, std::string& path);
    void Error(const std::string& path, const std::string& message);
    template <class T>
    void ReadMath(const char* name, T& v);
    template <class T>
    void ReadNumber(const char* name, T& v);
    // `found`, or its nearest value of type T kept in `nearest` and reported.
    template <class T>
    const nlohmann::json* Nearest(const nlohmann::json& found, const std::string& path, nlohmann::json& nearest);
    void ReportUnknown(const Frame& frame);

    std::vector<Frame> stack_;
    ErrorSink onError_;
    RefResolver resolveRef_;
    std::vector<std::string> ignored_;
    bool nearestValues_ = false;
};

}  // namespace engine
