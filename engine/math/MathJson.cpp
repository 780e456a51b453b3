/*
 * Reads and writes the math types as JSON, in forms people can edit by hand. Readers check the
 * shape strictly and, on failure, return false with a phrase saying what was expected, leaving the
 * output as it was. The compound types are first read into an optional by private helpers and
 * moved to the output only when whole. Writers pick the shortest form that their reader turns back
 * into the same value, falling back to a longer one for rotations and colours that the short form
 * cannot hold exactly.
 */
#include "engine/math/MathJson.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "engine/math/FloatText.h"

namespace engine {

using nlohmann::json;

namespace {

constexpr const char* kExpectedColor = "expected a colour (\"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a])";
constexpr const char* kExpectedCurve = "expected a curve";
constexpr const char* kExpectedGradient = "expected a gradient";

// A number too large for a float, such as 1e300, becomes infinite when narrowed and is refused.
std::optional<float> ReadFloat(const json& j) {
    if (!j.is_number()) return std::nullopt;
    float f = static_cast<float>(j.get<double>());
    if (!std::isfinite(f)) return std::nullopt;
    return f;
}

// The shortest decimal that reads back as the same float, so files show 0.1 and not 0.10000000149.
json WriteFloat(float f) {
    // JSON has no infinity or NaN, so they are written as null, which ReadFloat does not accept.
    if (!std::isfinite(f)) return nullptr;
    return ShortestDecimal(f);
}

// N floats from [a, b, ...] or from an object with exactly the given member names.
template <size_t N>
std::optional<std::array<float, N>> ReadFloats(const json& j, const std::array<const char*, N>& names) {
    std::array<float, N> values{};
    if (j.is_array()) {
        if (j.size() != N) return std::nullopt;
        for (size_t i = 0; i < N; ++i) {
            auto f = ReadFloat(j[i]);
            if (!f) return std::nullopt;
            values[i] = *f;
        }
        return values;
    }
    // With the size equal to N and each name found, there is no room for an unknown member.
    if (!j.is_object() || j.size() != N) return std::nullopt;
    for (size_t i = 0; i < N; ++i) {
        auto member = j.find(names[i]);
        if (member == j.end()) return std::nullopt;
        auto f = ReadFloat(*member);
        if (!f) return std::nullopt;
        values[i] = *f;
    }
    return values;
}

json WriteFloats(std::initializer_list<float> values) {
    json array = json::array();
    for (float v : values) array.push_back(WriteFloat(v));
    return array;
}

// Object members must all be known: a misspelt key is an error, not a silent default.
bool HasOnlyMembers(const json& j, std::initializer_list<std::string_view> names) {
    for (const auto& item : j.items())
        if (std::find(names.begin(), names.end(), item.key()) == names.end()) return false;
    return true;
}

// A tangent is a number, or "inf" / "-inf" for a stepped key.
std::optional<float> ReadTangent(const json& j) {
    if (j.is_string()) {
        // Text stands in for infinity because JSON numbers cannot express it.
        if (j == "inf") return Mathf::Infinity;
        if (j == "-inf") return Mathf::NegativeInfinity;
        return std::nullopt;
    }
    return ReadFloat(j);
}

json WriteTangent(float t) {
    if (std::isinf(t)) return t > 0 ? "inf" : "-inf";
    return WriteFloat(t);
}

std::optional<Keyframe> ReadKey(const json& j) {
    // Either [time, value] with flat tangents or [time, value, in, out]; three elements are
    // refused because it would be unclear which tangent was meant.
    if (!j.is_array() || (j.size() != 2 && j.size() != 4)) return std::nullopt;
    auto time = ReadFloat(j[0]);
    auto value = ReadFloat(j[1]);
    if (!time || !value) return std::nullopt;
    if (j.size() == 2) return Keyframe(*time, *value);
    auto in = ReadTangent(j[2]);
    auto out = ReadTangent(j[3]);
    if (!in || !out) return std::nullopt;
    return Keyframe(*time, *value, *in, *out);
}

std::optional<WrapMode> ReadWrapMode(const json& j) {
    // Comparing a json value that is not a string with text is simply false, so a number or null
    // falls through to the failure below.
    if (j == "Clamp") return WrapMode::Clamp;
    if (j == "Loop") return WrapMode::Loop;
    if (j == "PingPong") return WrapMode::PingPong;
    return std::nullopt;
}

const char* WrapModeName(WrapMode mode) {
    switch (mode) {
        case WrapMode::Loop: return "Loop";
        case WrapMode::PingPong: return "PingPong";
        default: return "Clamp";
    }
}

std::optional<std::vector<Keyframe>> ReadKeys(const json& j) {
    if (!j.is_array()) return std::nullopt;
    std::vector<Keyframe> keys;
    for (const json& item : j) {
        auto key = ReadKey(item);
        if (!key) return std::nullopt;
        keys.push_back(*key);
    }
    // Evaluate searches by time, so hand-written keys are put in order here. The sort is stable
    // because the order of keys that share a time decides which value holds from that time on.
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    return keys;
}

// A bare array is taken as the keys, with both wrap modes left at Clamp; an object can name the
// modes as well.
std::optional<AnimationCurve> ReadCurve(const json& j) {
    AnimationCurve curve;
    if (j.is_array()) {
        auto keys = ReadKeys(j);
        if (!keys) return std::nullopt;
        curve.keys = std::move(*keys);
        return curve;
    }
    // The check for "keys" must come before the lookup below, since indexing a const json with a
    // missing name is undefined.
    if (!j.is_object() || !j.contains("keys") || !HasOnlyMembers(j, {"keys", "preWrapMode", "postWrapMode"}))
        return std::nullopt;
    auto keys = ReadKeys(j["keys"]);
    if (!keys) return std::nullopt;
    curve.keys = std::move(*keys);
    // Pairs each member name with the field it fills, so both modes share one body. A missing mode
    // keeps Clamp, while an unknown one fails the whole curve.
    for (auto [name, mode] : {std::pair{"preWrapMode", &curve.preWrapMode}, std::pair{"postWrapMode", &curve.postWrapMode}}) {
        if (!j.contains(name)) continue;
        auto read = ReadWrapMode(j[name]);
        if (!read) return std::nullopt;
        *mode = *read;
    }
    return curve;
}

// Reads a list of [time, value] pairs; readValue returns an optional, so one bad colour or alpha
// fails the whole list. The keys stay in file order, as Gradient does not need them sorted.
template <class Key, class ReadValue>
std::optional<std::vector<Key>> ReadGradientKeys(const json& j, ReadValue readValue) {
    if (!j.is_array()) return std::nullopt;
    std::vector<Key> keys;
    for (const json& item : j) {
        if (!item.is_array() || item.size() != 2) return std::nullopt;
        auto time = ReadFloat(item[0]);
        auto value = readValue(item[1]);
        if (!time || !value) return std::nullopt;
        // The key structs hold the value before the time, the reverse of the JSON order.
        keys.push_back({*value, *time});
    }
    return keys;
}

// Wraps the public colour reader as an optional for ReadGradientKeys. Its message is dropped
// because a bad colour is reported as a bad gradient.
std::optional<Color> ReadColor(const json& j) {
    Color c;
    std::string ignored;
    if (!ReadJson(j, c, ignored)) return std::nullopt;
    return c;
}

std::optional<Gradient> ReadGradient(const json& j) {
    // Each member may be absent, so an empty object gives a gradient that is white and opaque
    // everywhere.
    if (!j.is_object() || !HasOnlyMembers(j, {"colorKeys", "alphaKeys", "mode"})) return std::nullopt;
    Gradient gradient;
    if (j.contains("colorKeys")) {
        auto keys = ReadGradientKeys<GradientColorKey>(j["colorKeys"], ReadColor);
        if (!keys) return std::nullopt;
        gradient.colorKeys = std::move(*keys);
    }
    if (j.contains("alphaKeys")) {
        auto keys = ReadGradientKeys<GradientAlphaKey>(j["alphaKeys"], ReadFloat);
        if (!keys) return std::nullopt;
        gradient.alphaKeys = std::move(*keys);
    }
    if (j.contains("mode")) {
        if (j["mode"] == "Blend")
            gradient.mode = GradientMode::Blend;
        else if (j["mode"] == "Fixed")
            gradient.mode = GradientMode::Fixed;
        else
            return std::nullopt;
    }
    return gradient;
}

// Euler angles that rebuild q bit for bit, preferring ones rounded for people to read.
std::optional<Vector3> ExactEuler(const Quaternion& q) {
    Vector3 raw = q.eulerAngles();
    // Rounds to a thousandth of a degree; adding 0.0f turns -0 into 0, so files do not show
    // "-0.0".
    auto round = [](float degrees) { return std::round(degrees * 1000.0f) / 1000.0f + 0.0f; };
    Vector3 rounded{round(raw.x), round(raw.y), round(raw.z)};
    // The rounded angles go first, so the raw ones are used only when rounding changes the
    // rotation.
    for (Vector3 base : {rounded, raw}) {
        // Angles past 180 may rebuild the negated quaternion; their negative twins may not.
        for (int shifts = 0; shifts < 8; ++shifts) {
            Vector3 candidate = base;
            // Each bit of shifts picks an axis: 5 is binary 101 and lowers x and z by 360, so an x
            // of 270 is tried as -90.
            for (int axis = 0; axis < 3; ++axis)
                if (shifts & (1 << axis)) candidate[axis] -= 360.0f;
            if (Quaternion::Euler(candidate) == q) return candidate;
        }
    }
    // Reached when no tried angles give exactly q, for instance when q is far from unit length.
    return std::nullopt;
}

// Returns false so that a reader can set the phrase and leave in one statement.
bool Fail(std::string& expected, const char* phrase) {
    expected = phrase;
    return false;
}

}  // namespace

// Accepts [1, 2] as well as {"x": 1, "y": 2}; the other vector and Rect readers follow the same
// pattern.
bool ReadJson(const json& j, Vector2& out, std::string& expected) {
    auto v = ReadFloats<2>(j, {"x", "y"});
    if (!v) return Fail(expected, "expected [x, y]");
    out = {(*v)[0], (*v)[1]};
    return true;
}

bool ReadJson(const json& j, Vector3& out, std::string& expected) {
    auto v = ReadFloats<3>(j, {"x", "y", "z"});
    if (!v) return Fail(expected, "expected [x, y, z]");
    out = {(*v)[0], (*v)[1], (*v)[2]};
    return true;
}

bool ReadJson(const json& j, Vector4& out, std::string& expected) {
    auto v = ReadFloats<4>(j, {"x", "y", "z", "w"});
    if (!v) return Fail(expected, "expected [x, y, z, w]");
    out = {(*v)[0], (*v)[1], (*v)[2], (*v)[3]};
    return true;
}

bool ReadJson(const json& j, Quaternion& out, std::string& expected) {
    constexpr const char* kExpected = "expected Euler angles [x, y, z]";
    // An object holds the four raw quaternion components and an array holds Euler angles in
    // degrees. An object with only x, y and z is therefore an error and is not taken as angles.
    if (j.is_object()) {
        auto q = ReadFloats<4>(j, {"x", "y", "z", "w"});
        if (!q) return Fail(expected, kExpected);
        // The components are stored as given, without normalising, so what WriteJson saved in this
        // form comes back unchanged.
        out = {(*q)[0], (*q)[1], (*q)[2], (*q)[3]};
        return true;
    }
    auto euler = ReadFloats<3>(j, {"x", "y", "z"});
    if (!euler) return Fail(expected, kExpected);
    out = Quaternion::Euler((*euler)[0], (*euler)[1], (*euler)[2]);
    return true;
}

bool ReadJson(const json& j, Color& out, std::string& expected) {
    if (j.is_string()) {
        // TryParseHtml leaves out alone when it fails.
        if (!Color::TryParseHtml(j.get<std::string>(), out)) return Fail(expected, kExpectedColor);
        return true;
    }
    if (!j.is_array() || (j.size() != 3 && j.size() != 4)) return Fail(expected, kExpectedColor);
    // Alpha starts at 1 for the three-number form. Numbers are not clamped, so HDR colours such as
    // [2, 1, 1] can be read.
    std::array<float, 4> rgba{0, 0, 0, 1};
    for (size_t i = 0; i < j.size(); ++i) {
        auto f = ReadFloat(j[i]);
        if (!f) return Fail(expected, kExpectedColor);
        rgba[i] = *f;
    }
    out = {rgba[0], rgba[1], rgba[2], rgba[3]};
    return true;
}

bool ReadJson(const json& j, Rect& out, std::string& expected) {
    auto v = ReadFloats<4>(j, {"x", "y", "width", "height"});
    if (!v) return Fail(expected, "expected [x, y, width, height]");
    out = {(*v)[0], (*v)[1], (*v)[2], (*v)[3]};
    return true;
}

bool ReadJson(const json& j, AnimationCurve& out, std::string& expected) {
    auto curve = ReadCurve(j);
    if (!curve) return Fail(expected, kExpectedCurve);
    out = std::move(*curve);
    return true;
}

bool ReadJson(const json& j, Gradient& out, std::string& expected) {
    auto gradient = ReadGradient(j);
    if (!gradient) return Fail(expected, kExpectedGradient);
    out = std::move(*gradient);
    return true;
}

json WriteJson(const Vector2& v) { return WriteFloats({v.x, v.y}); }
json WriteJson(const Vector3& v) { return WriteFloats({v.x, v.y, v.z}); }
json WriteJson(const Vector4& v) { return WriteFloats({v.x, v.y, v.z, v.w}); }
json WriteJson(const Rect& r) { return WriteFloats({r.x, r.y, r.width, r.height}); }

json WriteJson(const Quaternion& q) {
    // Angles are written only if they rebuild q exactly; otherwise the four components below keep
    // the value.
    if (auto euler = ExactEuler(q)) return WriteJson(*euler);
    return {{"x", WriteFloat(q.x)}, {"y", WriteFloat(q.y)}, {"z", WriteFloat(q.z)}, {"w", WriteFloat(q.w)}};
}

json WriteJson(const Color& c) {
    std::string html = c.ToHtmlRGBA();
    Color parsed;
    // Hex is used only when nothing is lost. White becomes "#FFFFFFFF", but 0.5 is not a whole
    // number of 255ths, so a colour containing it is written as numbers.
    if (Color::TryParseHtml(html, parsed) && parsed == c) return html;
    return WriteFloats({c.r, c.g, c.b, c.a});
}

json WriteJson(const AnimationCurve& curve) {
    json keys = json::array();
    for (const Keyframe& k : curve.keys) {
        json key = WriteFloats({k.time, k.value});
        // Flat tangents are left out, since ReadKey restores them as 0. If either one is set both
        // are written, because ReadKey takes two or four elements.
        if (k.inTangent != 0.0f || k.outTangent != 0.0f) {
            key.push_back(WriteTangent(k.inTangent));
            key.push_back(WriteTangent(k.outTangent));
        }
        keys.push_back(std::move(key));
    }
    json j = {{"keys", std::move(keys)}};
    // Clamp is what ReadCurve assumes for a missing mode, so only other modes are written.
    if (curve.preWrapMode != WrapMode::Clamp) j["preWrapMode"] = WrapModeName(curve.preWrapMode);
    if (curve.postWrapMode != WrapMode::Clamp) j["postWrapMode"] = WrapModeName(curve.postWrapMode);
    return j;
}

json WriteJson(const Gradient& gradient) {
    json colorKeys = json::array();
    // The braces make a two-element array, with the time first as ReadGradientKeys expects. The
    // colour may itself be hex text or a list of numbers.
    for (const GradientColorKey& k : gradient.colorKeys) colorKeys.push_back({WriteFloat(k.time), WriteJson(k.color)});
    json alphaKeys = json::array();
    for (const GradientAlphaKey& k : gradient.alphaKeys) alphaKeys.push_back({WriteFloat(k.time), WriteFloat(k.alpha)});
    return {{"colorKeys", std::move(colorKeys)},
            {"alphaKeys", std::move(alphaKeys)},
            {"mode", gradient.mode == GradientMode::Fixed ? "Fixed" : "Blend"}};
}

}  // namespace engine
