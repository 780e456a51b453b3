#pragma once
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// Prefab variants: an object tree may start from another (`"base": "@zones/RingBase"`) and override
// it. Members replace the base's; components merge with the base's component of the same type (the
// n-th of a type with the n-th), field by field; children merge by name; anything new is appended.
// Merges `variant` into `merged`, which starts as a copy of the base; the variant is used up.
void MergePrefab(nlohmann::json& merged, nlohmann::json&& variant);

// Marks a child that came from a base prefab; its "#Child" references resolve inside it first.
inline constexpr const char* kPrefabScopeMember = "$scope";

// A base prefab with its own bases merged in, and the number of objects in it.
struct ExpandedPrefab {
    nlohmann::json tree;
    size_t objects = 0;
};

// The expanded base at a path, shared by every prefab built on it; null with `error` set.
using PrefabBaseLoader = std::function<const ExpandedPrefab*(const std::string& path, std::string& error)>;

// Ours hold a few hundred objects at most. Each use of a base copies it, so a few small files
// that use each other many times over could otherwise ask for billions.
inline constexpr size_t kMaxPrefabObjects = 10000;

// Replaces every "base" in `tree` (the root and any child) by the merged result, in place. False
// with `error` set when a base cannot be had, or when the tree would hold more than
// kMaxPrefabObjects objects.
bool ExpandPrefabBases(nlohmann::json& tree, const PrefabBaseLoader& loadBase, std::string& error);

// The objects in a tree: its root and every child, at any depth.
size_t CountObjects(const nlohmann::json& tree);

}  // namespace engine
