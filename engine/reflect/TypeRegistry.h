#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Component;

// Maps serialized type names to factories. Types add themselves through the reflection macro.
class TypeRegistry {
public:
    struct Entry {
        std::string name;
        std::function<std::unique_ptr<Object>()> create;  // empty for abstract types
        bool isComponent = false;
    };

    template <class T>
    static bool Add(const char* name) {
        Entry entry;
        entry.name = name;
        entry.isComponent = std::is_base_of_v<Component, T>;
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
            entry.create = [] { return std::unique_ptr<Object>(new T()); };
        }
        Register(std::move(entry));
        return true;
    }

    static const Entry* Find(std::string_view name);
    static std::unique_ptr<Object> Create(std::string_view name);
    static std::vector<std::string> Names();

private:
    static void Register(Entry entry);
};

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

}  // namespace engine
