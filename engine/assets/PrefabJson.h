#pragma once
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// Prefab variants: an object tree may start from another (`"base": "@zones/RingBase"`) and override
// it. Members replace the base's; components merge with the base's component of the same type (the
// n-th of a type with the n-th), field by field; children merge by name; anything new is appended.
nlohmann::json MergePrefab(const nlohmann::json& base, const nlohmann::json& variant);

// Marks a child that came from a base prefab; its "#Child" references resolve inside it first.
inline constexpr const char* kPrefabScopeMember = "$scope";

// Replaces every "base" in the tree (the root and any child) by the merged result. `loadBase` gives
// the fully expanded tree of a base path, or null JSON with `error` set.
nlohmann::json ExpandPrefabBases(const nlohmann::json& tree,
                                 const std::function<nlohmann::json(const std::string& path, std::string& error)>& loadBase,
                                 std::string& error);

}  // namespace engine
