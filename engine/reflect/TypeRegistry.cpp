#include "engine/reflect/TypeRegistry.h"

#include <algorithm>

namespace engine {
namespace {

struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

using EntryMap = std::unordered_map<std::string, TypeRegistry::Entry, NameHash, std::equal_to<>>;

EntryMap& Entries() {
    static EntryMap entries;
    return entries;
}

}  // namespace

void TypeRegistry::Register(Entry entry) {
    std::string key = entry.name;
    Entries()[std::move(key)] = std::move(entry);
}

const TypeRegistry::Entry* TypeRegistry::Find(std::string_view name) {
    auto& entries = Entries();
    auto it = entries.find(name);
    return it == entries.end() ? nullptr : &it->second;
}

std::unique_ptr<Object> TypeRegistry::Create(std::string_view name) {
    const Entry* entry = Find(name);
    if (!entry || !entry->create) return nullptr;
    return entry->create();
}

std::vector<std::string> TypeRegistry::Names() {
    std::vector<std::string> names;
    for (const auto& [name, entry] : Entries()) names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace engine
