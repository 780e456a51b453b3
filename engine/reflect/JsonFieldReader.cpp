/*
 * Fills an object's fields from JSON, using a stack with one frame for each object or array being
 * visited. A read asks Find for the member in the top frame, which also marks it as claimed and
 * builds the path for error messages; when Find gives null the field stays as it is. Begin calls
 * that open a frame must be matched by their End calls, or later names are looked up in the wrong
 * node. Nested objects report unclaimed members when they close, while the root frame stays and is
 * reported by ReportUnknownMembers.
 */
#include "engine/reflect/JsonFieldReader.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>

#include "engine/math/MathJson.h"
#include "engine/reflect/NearestJsonValue.h"

namespace engine {

using nlohmann::json;

namespace {

// "#Body:2" names the third component of the field's type on Body, for objects that carry several
// (a look per state on one renderer). Without the suffix the first one is meant.
std::string SplitComponentOrdinal(const std::string& text, size_t& ordinal) {
    // The suffix counts only after a '#': "#Body:2" gives "#Body" and ordinal 2, but "@a:b#Child"
    // and "@path:2" come back whole. On each of those early returns `ordinal` keeps the caller's
    // value.
    const size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon + 1 == text.size() || text.find('#') > colon) return text;
    size_t value = 0;
    for (size_t i = colon + 1; i < text.size(); ++i) {
        // The limit is tested before the next digit is added, so the value can reach 10009 at most
        // and cannot overflow.
        if (text[i] < '0' || text[i] > '9' || value > 1000) return text;
        value = value * 10 + static_cast<size_t>(text[i] - '0');
    }
    ordinal = value;
    return text.substr(0, colon);
}

bool IsWhole(double d) { return d == std::floor(d); }

// An empty base adds no leading dot: "" and "speed" give "speed", "body" and "speed" give
// "body.speed".
std::string Join(const std::string& base, const char* name) {
    if (base.empty()) return name;
    return base + "." + name;
}

}  // namespace

JsonFieldReader::JsonFieldReader(const json& object, std::string basePath, ErrorSink onError,
                                 RefResolver resolveRef)
    : onError_(std::move(onError)), resolveRef_(std::move(resolveRef)) {
    // The frame keeps a pointer to `object`, so the JSON must outlive this reader.
    stack_.push_back({&object, std::move(basePath), {}, 0});
}

const json* JsonFieldReader::Find(const char* name, std::string& path) {
    Frame& frame = stack_.back();
    // Inside an array the name is ignored and the index set by BeginElement decides, with a path
    // such as "items[2]". An index past the end gives null, which is how default elements are kept
    // when the array is absent.
    if (frame.node->is_array()) {
        path = frame.path + "[" + std::to_string(frame.element) + "]";
        return frame.element < frame.node->size() ? &(*frame.node)[frame.element] : nullptr;
    }
    if (!name || !frame.node->is_object()) return nullptr;
    // Claimed before the lookup and whatever the value's kind, so a member with a wrong value is
    // not reported a second time as unknown.
    frame.visited.emplace_back(name);
    path = Join(frame.path, name);
    auto it = frame.node->find(name);
    return it == frame.node->end() ? nullptr : &*it;
}

void JsonFieldReader::Error(const std::string& path, const std::string& message) {
    if (onError_) onError_(path, message);
}

// The result points either at `found` or into the caller's `nearest`, which must therefore live as
// long as the result is used. When there is no nearest value, `found` comes back and the caller's
// own checks report it.
template <class T>
const json* JsonFieldReader::Nearest(const json& found, const std::string& path, json& nearest) {
    if (!nearestValues_) return &found;
    std::optional<json> value;
    if constexpr (std::is_same_v<T, bool>) {
        if (const auto b = NearestBool(found)) value = *b;
    } else if constexpr (std::is_integral_v<T>) {
        if (const auto n = NearestInteger(found, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max())) {
            value = *n;
        }
    } else if (const auto n = NearestNumber(found)) {
        value = *n;
    }
    if (!value) return &found;
    nearest = std::move(*value);
    Error(path, "read " + found.dump() + " as " + nearest.dump());
    return &nearest;
}

template <class T>
void JsonFieldReader::ReadNumber(const char* name, T& v) {
    constexpr bool integral = std::is_integral_v<T>;
    std::string path;
    const json* j = Find(name, path);
    if (!j) return;
    json nearest;
    j = Nearest<T>(*j, path, nearest);
    if (!j->is_number()) {
        Error(path, integral ? "expected an integer" : "expected a number");
        return;
    }
    if constexpr (integral) {
        // A float without a fraction is accepted for an integer field: 3.0 passes and 3.5 does
        // not.
        if (j->is_number_float() && !IsWhole(j->get<double>())) {
            Error(path, "expected an integer");
            return;
        }
        // Checked before the conversion below, which would not keep the value: 3000000000 is whole
        // but above int32_t's maximum of 2147483647.
        if (!FitsInteger(*j, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max())) {
            Error(path, "expected an integer in range");
            return;
        }
    } else {
        // Beyond float's range the value would become infinite.
        if (!(std::abs(j->get<double>()) <= static_cast<double>(std::numeric_limits<T>::max()))) {
            // The negated comparison also catches NaN, since comparing with NaN is false. 1e39
            // ends here for a float field but not for a double.
            Error(path, "expected a number in range");
            return;
        }
    }
    v = j->get<T>();
}

void JsonFieldReader::Value(const char* name, bool& v) {
    std::string path;
    const json* j = Find(name, path);
    if (!j) return;
    json nearest;
    j = Nearest<bool>(*j, path, nearest);
    if (!j->is_boolean()) {
        Error(path, "expected true or false");
        return;
    }
    v = j->get<bool>();
}

void JsonFieldReader::Value(const char* name, int32_t& v) { ReadNumber(name, v); }
void JsonFieldReader::Value(const char* name, int64_t& v) { ReadNumber(name, v); }
void JsonFieldReader::Value(const char* name, float& v) { ReadNumber(name, v); }
void JsonFieldReader::Value(const char* name, double& v) { ReadNumber(name, v); }

void JsonFieldReader::Value(const char* name, std::string& v) {
    std::string path;
    const json* j = Find(name, path);
    if (!j) return;
    if (!j->is_string()) {
        Error(path, "expected a string");
        return;
    }
    v = j->get<std::string>();
}

// The type of `v` selects the ReadJson overload, which on failure supplies the text to report.
template <class T>
void JsonFieldReader::ReadMath(const char* name, T& v) {
    std::string path;
    const json* j = Find(name, path);
    if (!j) return;
    std::string expected;
    if (!ReadJson(*j, v, expected)) Error(path, expected);
}

void JsonFieldReader::Value(const char* name, Vector2& v) { ReadMath(name, v); }
void JsonFieldReader::Value(const char* name, Vector3& v) { ReadMath(name, v); }
void JsonFieldReader::Value(const char* name, Vector4& v) { ReadMath(name, v); }
void JsonFieldReader::Value(const char* name, Quaternion& v) { ReadMath(name, v); }
void JsonFieldReader::Value(const char* name, Color& v) { ReadMath(name, v); }
void JsonFieldReader::Value(const char* name, Rect& v) { ReadMath(name, v); }
void JsonFieldReader::Value(const char* name, AnimationCurve& v) { ReadMath(name, v); }
void JsonFieldReader::Value(const char* name, Gradient& v) { ReadMath(name, v); }

void JsonFieldReader::Reference(const char* name, RefField& ref) {
    std::string path;
    const json* j = Find(name, path);
    if (!j) return;
    // An explicit null empties the reference, while an absent member leaves it alone. Null is
    // accepted even when there is no resolver.
    if (j->is_null()) {
        ref.Clear();
        return;
    }
    if (!j->is_string()) {
        Error(path, "expected a reference (\"@path\", \"@path#Child\" or \"#Child\")");
        return;
    }
    if (!resolveRef_) {
        Error(path, "references are not allowed here");
        return;
    }
    const std::string text = j->get<std::string>();
    size_t ordinal = 0;
    // The resolver sees the text without its ordinal; the error messages below quote it in full,
    // as written in the data.
    const std::string objectText = SplitComponentOrdinal(text, ordinal);
    std::string error;
    Object* target = resolveRef_(objectText, error);
    if (!target) {
        Error(path, error.empty() ? "cannot resolve \"" + text + "\"" : error);
        return;
    }
    // A refused target leaves the field unchanged, so the earlier reference survives the error.
    if (!ref.SetObject(target, ordinal)) {
        Error(path, "\"" + text + "\" holds nothing of the expected type");
    }
}

void JsonFieldReader::EnumValue(const char* name, int32_t& v, const char* const* names, size_t count) {
    std::string path;
    const json* j = Find(name, path);
    if (!j) return;
    std::string choices;
    for (size_t i = 0; i < count; ++i) choices += (i ? ", " : "") + std::string(names[i]);
    // Names must match exactly, including case. A string that matches none falls through to the
    // error listing the choices.
    if (j->is_string()) {
        for (size_t i = 0; i < count; ++i) {
            if (j->get<std::string>() == names[i]) {
                v = static_cast<int32_t>(i);
                return;
            }
        }
    } else if (j->is_number_integer() && j->get<int64_t>() >= 0 && j->get<int64_t>() < static_cast<int64_t>(count)) {
        // With three names the numbers 0, 1 and 2 get here. 1.0 does not, because it is stored as
        // a float, unlike in ReadNumber, which takes whole floats.
        v = j->get<int32_t>();
        return;
    }
    Error(path, "expected one of " + choices);
}

// False means no frame was pushed, so EndObject must not follow; FieldVisitor's call operator
// keeps to this.
bool JsonFieldReader::BeginObject(const char* name) {
    std::string path;
    const json* j = Find(name, path);
    if (!j) return false;
    if (!j->is_object()) {
        Error(path, "expected an object");
        return false;
    }
    stack_.push_back({j, path, {}, 0});
    return true;
}

void JsonFieldReader::EndObject() {
    // Reported before the pop, because the frame holds the list of claimed names.
    ReportUnknown(stack_.back());
    stack_.pop_back();
}

// Pushes a frame on every path, since EndArray pops one regardless of what was found.
size_t JsonFieldReader::BeginArray(const char* name, size_t currentSize) {
    std::string path;
    const json* j = Find(name, path);
    if (!j) {
        // Absent: the array keeps its default contents; visit them against an empty frame.
        static const json empty = json::array();
        stack_.push_back({&empty, path, {}, 0});
        // Returning the current size stops the caller from resizing the field, so a default of
        // five elements stays five.
        return currentSize;
    }
    if (!j->is_array()) {
        Error(path, "expected an array");
        static const json empty = json::array();
        stack_.push_back({&empty, path, {}, 0});
        return currentSize;
    }
    stack_.push_back({j, path, {}, 0});
    // The stored count wins over the field's: two stored elements shrink a default of five to two.
    return j->size();
}

void JsonFieldReader::BeginElement(size_t index) { stack_.back().element = index; }

void JsonFieldReader::EndArray() { stack_.pop_back(); }

void JsonFieldReader::ReportUnknown(const Frame& frame) {
    if (!frame.node->is_object()) return;
    for (const auto& [key, value] : frame.node->items()) {
        const bool known = std::find(frame.visited.begin(), frame.visited.end(), key) != frame.visited.end();
        // The ignore list holds for the top object alone. While EndObject reports, the nested
        // frame is still on the stack, so the size is at least 2 and an ignored "type" is still
        // unknown there.
        const bool ignored = stack_.size() == 1 && std::find(ignored_.begin(), ignored_.end(), key) != ignored_.end();
        if (!known && !ignored) Error(Join(frame.path, key.c_str()), "unknown field");
    }
}

// Needs each nested frame closed first; with more than one on the stack the ignored names would be
// reported too.
void JsonFieldReader::ReportUnknownMembers() { ReportUnknown(stack_.front()); }

}  // namespace engine
