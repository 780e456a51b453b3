#include "engine/assets/PrefabJson.h"

#include <map>

namespace engine {

using nlohmann::json;

namespace {

json MergeMembers(const json& base, const json& variant) {
    json merged = base;
    for (const auto& [key, value] : variant.items()) merged[key] = value;
    return merged;
}

json MergeComponents(const json& base, const json& variant) {
    json merged = base;
    std::map<std::string, int> seen;  // occurrences of each type in the variant so far
    for (const json& component : variant) {
        const std::string type = component.is_object() ? component.value("type", "") : "";
        const int occurrence = seen[type]++;
        int match = -1;
        int count = 0;
        for (size_t i = 0; i < merged.size() && !type.empty(); ++i) {
            if (merged[i].is_object() && merged[i].value("type", "") == type && count++ == occurrence) {
                match = static_cast<int>(i);
                break;
            }
        }
        if (match >= 0) {
            merged[static_cast<size_t>(match)] = MergeMembers(merged[static_cast<size_t>(match)], component);
        } else {
            merged.push_back(component);
        }
    }
    return merged;
}

json MergeChildren(const json& base, const json& variant) {
    json merged = base;
    for (const json& child : variant) {
        const std::string name = child.is_object() ? child.value("name", "") : "";
        bool found = false;
        for (json& existing : merged) {
            if (!name.empty() && existing.is_object() && existing.value("name", "") == name) {
                existing = MergePrefab(existing, child);
                found = true;
                break;
            }
        }
        if (!found) merged.push_back(child);
    }
    return merged;
}

}  // namespace

json MergePrefab(const json& base, const json& variant) {
    if (!base.is_object() || !variant.is_object()) return variant;
    json merged = base;
    for (const auto& [key, value] : variant.items()) {
        if (key == "base") continue;
        if (key == "components" && value.is_array() && base.contains(key) && base[key].is_array()) {
            merged[key] = MergeComponents(base[key], value);
        } else if (key == "children" && value.is_array() && base.contains(key) && base[key].is_array()) {
            merged[key] = MergeChildren(base[key], value);
        } else if (key == "transform" && value.is_object() && base.contains(key) && base[key].is_object()) {
            merged[key] = MergeMembers(base[key], value);
        } else {
            merged[key] = value;
        }
    }
    return merged;
}

json ExpandPrefabBases(const json& tree, const std::function<json(const std::string&, std::string&)>& loadBase,
                       std::string& error) {
    if (!tree.is_object()) return tree;
    json expanded = tree;
    if (auto it = tree.find("children"); it != tree.end() && it->is_array()) {
        json children = json::array();
        for (const json& child : *it) {
            json expandedChild = ExpandPrefabBases(child, loadBase, error);
            if (!error.empty()) return json();
            // A nested prefab keeps its own "#Child" references: they resolve inside it first.
            if (child.is_object() && child.contains("base")) expandedChild[kPrefabScopeMember] = true;
            children.push_back(std::move(expandedChild));
        }
        expanded["children"] = std::move(children);
    }
    if (auto it = tree.find("base"); it != tree.end()) {
        if (!it->is_string() || it->get<std::string>().rfind('@', 0) != 0) {
            error = "base: expected a prefab reference \"@path\"";
            return json();
        }
        json base = loadBase(it->get<std::string>().substr(1), error);
        if (!error.empty()) return json();
        expanded = MergePrefab(base, expanded);
        expanded.erase("base");
    }
    return expanded;
}

}  // namespace engine
