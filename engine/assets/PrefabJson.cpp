#include "engine/assets/PrefabJson.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

using nlohmann::json;

namespace {

// The string member `key` of an object, or "" when it is absent or not a string.
std::string_view StringMember(const json& j, const char* key) {
    if (!j.is_object()) return {};
    const auto it = j.find(key);
    return it != j.end() && it->is_string() ? std::string_view(it->get_ref<const std::string&>()) : std::string_view();
}

void MergeMembers(json& merged, json&& variant) {
    for (auto& item : variant.items()) merged[item.key()] = std::move(item.value());
}

// Where each part of a variant goes: an index into the merged array, or past its end to be appended.
// Worked out before anything is moved, while every name and type can still be read in place; by
// lookups rather than scans, so long arrays cost no more than their length.
using Targets = std::vector<size_t>;

Targets ComponentTargets(const json& base, const json& variant) {
    // The n-th component of a type in the variant meets the n-th of that type in the base.
    std::vector<std::pair<std::string_view, size_t>> baseByType;
    for (size_t i = 0; i < base.size(); ++i) {
        const std::string_view type = StringMember(base[i], "type");
        if (!type.empty()) baseByType.emplace_back(type, i);
    }
    std::sort(baseByType.begin(), baseByType.end());
    std::unordered_map<std::string_view, size_t> seen;
    Targets targets;
    size_t appended = base.size();
    for (const json& component : variant) {
        const std::string_view type = StringMember(component, "type");
        const size_t occurrence = type.empty() ? 0 : seen[type]++;
        const auto first = std::lower_bound(baseByType.begin(), baseByType.end(), std::pair{type, size_t{0}});
        const bool matched = !type.empty() && occurrence < static_cast<size_t>(baseByType.end() - first) &&
                             first[occurrence].first == type;
        targets.push_back(matched ? first[occurrence].second : appended++);
    }
    return targets;
}

Targets ChildTargets(const json& base, const json& variant) {
    // Children meet the first one of the same name, in the base or added by the variant before.
    std::unordered_map<std::string_view, size_t> byName;
    for (size_t i = 0; i < base.size(); ++i) {
        const std::string_view name = StringMember(base[i], "name");
        if (!name.empty()) byName.emplace(name, i);
    }
    Targets targets;
    size_t appended = base.size();
    for (const json& child : variant) {
        const std::string_view name = StringMember(child, "name");
        if (name.empty()) {
            targets.push_back(appended++);
            continue;
        }
        const auto [it, added] = byName.emplace(name, appended);
        if (added) ++appended;
        targets.push_back(it->second);
    }
    return targets;
}

template <class MergeOne>
void MergeArray(json& merged, json&& variant, const Targets& targets, MergeOne mergeOne) {
    for (size_t i = 0; i < variant.size(); ++i) {
        if (targets[i] < merged.size()) {
            mergeOne(merged[targets[i]], std::move(variant[i]));
        } else {
            merged.push_back(std::move(variant[i]));
        }
    }
}

void MergeComponents(json& merged, json&& variant) {
    const Targets targets = ComponentTargets(merged, variant);
    MergeArray(merged, std::move(variant), targets, MergeMembers);
}

void MergeChildren(json& merged, json&& variant) {
    const Targets targets = ChildTargets(merged, variant);
    MergeArray(merged, std::move(variant), targets, [](json& child, json&& override) { MergePrefab(child, std::move(override)); });
}

bool IsOfKind(const json& object, const std::string& key, json::value_t kind) {
    const auto it = object.find(key);
    return it != object.end() && it->type() == kind;
}

}  // namespace

void MergePrefab(json& merged, json&& variant) {
    if (!merged.is_object() || !variant.is_object()) {
        merged = std::move(variant);
        return;
    }
    for (auto& item : variant.items()) {
        const std::string& key = item.key();
        json& value = item.value();
        if (key == "base") continue;
        if (key == "components" && value.is_array() && IsOfKind(merged, key, json::value_t::array)) {
            MergeComponents(merged[key], std::move(value));
        } else if (key == "children" && value.is_array() && IsOfKind(merged, key, json::value_t::array)) {
            MergeChildren(merged[key], std::move(value));
        } else if (key == "transform" && value.is_object() && IsOfKind(merged, key, json::value_t::object)) {
            MergeMembers(merged[key], std::move(value));
        } else {
            merged[key] = std::move(value);
        }
    }
}

namespace {

// `budget`: the objects the tree may still take, its own and those its bases bring.
bool Expand(json& tree, const PrefabBaseLoader& loadBase, size_t& budget, std::string& error) {
    if (!tree.is_object()) return true;
    if (budget == 0) {
        error = "more than " + std::to_string(kMaxPrefabObjects) + " objects once its bases are merged in";
        return false;
    }
    --budget;
    if (auto it = tree.find("children"); it != tree.end() && it->is_array()) {
        for (json& child : *it) {
            const bool nested = child.is_object() && child.contains("base");
            if (!Expand(child, loadBase, budget, error)) return false;
            // A nested prefab keeps its own "#Child" references: they resolve inside it first.
            if (nested) child[kPrefabScopeMember] = true;
        }
    }
    const auto it = tree.find("base");
    if (it == tree.end()) return true;
    if (!it->is_string() || !it->get_ref<const std::string&>().starts_with('@')) {
        error = "base: expected a prefab reference \"@path\"";
        return false;
    }
    const ExpandedPrefab* base = loadBase(it->get_ref<const std::string&>().substr(1), error);
    if (!base) return false;
    if (base->objects > budget) {
        error = "more than " + std::to_string(kMaxPrefabObjects) + " objects once its bases are merged in";
        return false;
    }
    budget -= base->objects;
    json merged = base->tree;  // the one copy: the base stays shared by everything built on it
    MergePrefab(merged, std::move(tree));
    tree = std::move(merged);
    return true;
}

}  // namespace

bool ExpandPrefabBases(json& tree, const PrefabBaseLoader& loadBase, std::string& error) {
    size_t budget = kMaxPrefabObjects;
    return Expand(tree, loadBase, budget, error);
}

size_t CountObjects(const json& tree) {
    if (!tree.is_object()) return 0;
    size_t count = 1;
    if (auto it = tree.find("children"); it != tree.end() && it->is_array()) {
        for (const json& child : *it) count += CountObjects(child);
    }
    return count;
}

}  // namespace engine
