#include "engine/animation/PropertyBindings.h"

#include <unordered_map>

namespace engine {
namespace {

// Keyed "Component/property"; map nodes keep the bindings' addresses stable as more register.
std::unordered_map<std::string, PropertyBindings::Binding>& Table() {
    static std::unordered_map<std::string, PropertyBindings::Binding> table;
    return table;
}

std::string Key(std::string_view component, std::string_view property) {
    std::string key(component);
    key += '/';
    key += property;
    return key;
}

}  // namespace

void PropertyBindings::Register(std::string_view component, std::string_view property, Binding binding) {
    Table()[Key(component, property)] = std::move(binding);
}

const PropertyBindings::Binding* PropertyBindings::Find(std::string_view component, std::string_view property) {
    // The key is built in a kept buffer: binding a clip looks up several per track.
    thread_local std::string key;
    key.assign(component);
    key += '/';
    key += property;
    auto it = Table().find(key);
    return it == Table().end() ? nullptr : &it->second;
}

}  // namespace engine
