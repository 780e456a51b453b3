#pragma once
#include <unordered_map>

#include "engine/reflect/FieldVisitor.h"

namespace engine {

// Points every reference it visits that leads to a key of `remap` at that key's value: a copy's
// references into the copied trees become references to the copies.
class RefRemapper final : public PartialFieldVisitor {
public:
    explicit RefRemapper(const std::unordered_map<const Object*, Object*>& remap) : remap_(remap) {}
    void Reference(const char*, RefField& ref) override {
        Object* target = ref.GetObject();
        if (!target) return;
        auto it = remap_.find(target);
        if (it != remap_.end()) ref.SetObject(it->second);
    }

private:
    const std::unordered_map<const Object*, Object*>& remap_;
};

}  // namespace engine
