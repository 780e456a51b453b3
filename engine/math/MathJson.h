#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Gradient.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

// The JSON forms of the maths value types in asset files.
//   Vector2/3/4   [x, y(, z(, w))] or {"x": .., "y": .., ...}
//   Quaternion    Euler degrees [x, y, z] or {"x", "y", "z", "w"}
//   Color         "#rrggbb", "#rrggbbaa" or [r, g, b(, a)] with 0..1 floats
//   Rect          [x, y, width, height] or {"x", "y", "width", "height"}
//   AnimationCurve {"keys": [[time, value(, inTangent, outTangent)], ...], "preWrapMode": "Clamp"|"Loop"|
//                  "PingPong", "postWrapMode": ..} or just the array of keys; a stepped (infinite)
//                  tangent is written "inf" / "-inf"
//   Gradient      {"colorKeys": [[time, colour], ...], "alphaKeys": [[time, alpha], ...], "mode": "Blend"|"Fixed"}
// ReadJson leaves `out` unchanged on failure and puts in `expected` the phrase for the load error.
// WriteJson output reads back to an equal value.
bool ReadJson(const nlohmann::json& j, Vector2& out, std::string& expected);
bool ReadJson(const nlohmann::json& j, Vector3& out, std::string& expected);
bool ReadJson(const nlohmann::json& j, Vector4& out, std::string& expected);
bool ReadJson(const nlohmann::json& j, Quaternion& out, std::string& expected);
bool ReadJson(const nlohmann::json& j, Color& out, std::string& expected);
bool ReadJson(const nlohmann::json& j, Rect& out, std::string& expected);
bool ReadJson(const nlohmann::json& j, AnimationCurve& out, std::string& expected);
bool ReadJson(const nlohmann::json& j, Gradient& out, std::string& expected);

nlohmann::json WriteJson(const Vector2& v);
nlohmann::json WriteJson(const Vector3& v);
nlohmann::json WriteJson(const Vector4& v);
nlohmann::json WriteJson(const Quaternion& q);
nlohmann::json WriteJson(const Color& c);
nlohmann::json WriteJson(const Rect& r);
nlohmann::json WriteJson(const AnimationCurve& curve);
nlohmann::json WriteJson(const Gradient& gradient);

}  // namespace engine
