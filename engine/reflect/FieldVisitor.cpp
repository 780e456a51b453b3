/*
 * Finds the object a typed reference can hold, going from a component to its scene object and then
 * through that object's components in order.
 */
#include "engine/reflect/FieldVisitor.h"

#include "engine/core/GameObject.h"

namespace engine::detail {

Object* FindRefTarget(Object* target, bool (*isWanted)(Object*), size_t ordinal) {
    if (!target) return nullptr;
    if (ordinal == 0 && isWanted(target)) return target;
    GameObject* owner = dynamic_cast<GameObject*>(target);
    if (!owner) {
        if (auto* component = dynamic_cast<Component*>(target)) owner = &component->gameObject();
    }
    if (!owner) return nullptr;
    if (ordinal == 0 && isWanted(owner)) return owner;
    for (const auto& component : owner->components()) {
        // Only matching components count down: ordinal 2 passes two of them and returns the third.
        if (isWanted(component.get()) && ordinal-- == 0) return component.get();
    }
    return nullptr;
}

}  // namespace engine::detail
