#include "engine/reflect/TypeRegistry.h"

#include <algorithm>
#include <bit>
#include <mutex>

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

namespace {

constexpr size_t kFirstRowRoom = 128;

struct TypeIds {
    std::mutex mutex;  // components may be made on a loading thread
    std::unordered_map<std::type_index, uint32_t> ids;
    uint32_t lookups = 0;
};

TypeIds& Ids() {
    static TypeIds ids;
    return ids;
}

}  // namespace

uint32_t TypeRegistry::IdOfType(const std::type_info& type) {
    TypeIds& all = Ids();
    const std::lock_guard lock(all.mutex);
    const std::type_index key(type);
    if (const auto it = all.ids.find(key); it != all.ids.end()) return it->second;  // no node made
    const auto id = static_cast<uint32_t>(all.ids.size());
    all.ids.emplace(key, id);
    // With its room from the start: a type's first casts often come in play.
    casts_.emplace_back(std::max<size_t>(kFirstRowRoom, std::bit_ceil(all.lookups + 1)), kUnknownCast);
    return id;
}

uint32_t TypeRegistry::NewLookupId() {
    TypeIds& all = Ids();
    const std::lock_guard lock(all.mutex);
    return all.lookups++;
}

void TypeRegistry::LearnCast(uint32_t typeId, uint32_t lookupId, int32_t offset) {
    if (typeId >= casts_.size()) return;  // not a registered object: asked again next time
    std::vector<int32_t>& row = casts_[typeId];
    // A row grows to room for every lookup known so far and more, not one at a time, so the
    // casts first met in play rarely grow it.
    if (lookupId >= row.size()) {
        uint32_t known = lookupId + 1;
        {
            const std::lock_guard lock(Ids().mutex);
            known = std::max(known, Ids().lookups);
        }
        row.resize(std::max<size_t>(kFirstRowRoom, std::bit_ceil(known)), kUnknownCast);
    }
    row[lookupId] = offset;
}

std::vector<std::string> TypeRegistry::Names() {
    std::vector<std::string> names;
    for (const auto& [name, entry] : Entries()) names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace engine
