#pragma once
#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Component;

namespace detail {
template <class T>
std::unique_ptr<Object> MakeSameType() {
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
        return std::unique_ptr<Object>(new T());
    } else {
        return nullptr;
    }
}
}  // namespace detail

// Maps serialized type names to factories. Types add themselves through the reflection macro.
class TypeRegistry {
public:
    struct Entry {
        std::string name;
        std::unique_ptr<Object> (*create)() = nullptr;  // null for abstract types
        bool isComponent = false;
    };

    template <class T>
    static bool Add(const char* name) {
        Entry entry;
        entry.name = name;
        entry.isComponent = std::is_base_of_v<Component, T>;
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
            entry.create = &detail::MakeSameType<T>;
        }
        Register(std::move(entry));
        return true;
    }

    static const Entry* Find(std::string_view name);
    static std::unique_ptr<Object> Create(std::string_view name);
    static std::vector<std::string> Names();

    // Type ids for component lookups. Every class of object that becomes a component gets a
    // small id, every class or interface looked up another; whether (and where) an object of the
    // one is also the other is found once, by dynamic_cast, and kept, so a lookup is two loads
    // instead of a walk through the type information. Lookups run on one thread at a time.
    static constexpr int32_t kUnknownCast = INT32_MIN;
    static constexpr int32_t kNoCast = INT32_MIN + 1;
    static uint32_t IdOfType(const std::type_info& type);
    template <class T>
    static uint32_t LookupIdOf() {
        static const uint32_t id = NewLookupId();
        return id;
    }
    // The byte offset from an object of type `typeId` to its `lookupId` part, kNoCast when it
    // has none, kUnknownCast when not known yet.
    static int32_t CastOffset(uint32_t typeId, uint32_t lookupId) {
        if (typeId >= casts_.size()) return kUnknownCast;
        const std::vector<int32_t>& row = casts_[typeId];
        return lookupId < row.size() ? row[lookupId] : kUnknownCast;
    }
    static void LearnCast(uint32_t typeId, uint32_t lookupId, int32_t offset);

private:
    static void Register(Entry entry);
    static uint32_t NewLookupId();
    static inline std::vector<std::vector<int32_t>> casts_;  // [type id][lookup id]
};

// `object` as a T (a class or an interface), or null: dynamic_cast with the answer kept per pair
// of types. `typeId` is the registry's id of the object's own class.
template <class T, class From>
T* CachedCast(From* object, uint32_t typeId) {
    const uint32_t lookupId = TypeRegistry::LookupIdOf<T>();
    int32_t offset = TypeRegistry::CastOffset(typeId, lookupId);
    if (offset == TypeRegistry::kUnknownCast) {
        T* cast = dynamic_cast<T*>(object);
        offset = cast ? static_cast<int32_t>(reinterpret_cast<const char*>(cast) - reinterpret_cast<const char*>(object))
                      : TypeRegistry::kNoCast;
        TypeRegistry::LearnCast(typeId, lookupId, offset);
    }
    if (offset == TypeRegistry::kNoCast) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<char*>(object) + offset);
}

}  // namespace engine
