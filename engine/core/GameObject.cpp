/*
 * Builds an object around its transform and adds components to it, ready made or by registered
 * type name. Both ways end in `Attach`, which links the component, stores it and then tells the
 * world.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

GameObject::GameObject(World* world, std::string objectName) : world_(world) {
    name = std::move(objectName);
    auto transform = std::make_unique<Transform>();
    // The raw pointer is taken before the move below empties `transform`.
    transform_ = transform.get();
    transform_->Joined(this);
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    if (world_) world_->OnActiveChanged(*this);
}

Component* GameObject::AddComponent(std::string_view typeName) {
    const TypeRegistry::Entry* entry = TypeRegistry::Find(typeName);
    if (!entry || !entry->isComponent || !entry->create) {
        Log::Error("AddComponent: unknown component type \"" + std::string(typeName) + "\"", this);
        return nullptr;
    }
    std::unique_ptr<Object> made = entry->create();
    // The downcast relies on the `isComponent` check above.
    return Attach(std::unique_ptr<Component>(static_cast<Component*>(made.release())));
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->Joined(this);
    components_.push_back(std::move(component));
    // Told last, when the component already knows its object and the list owns it.
    if (world_) world_->OnComponentAdded(*raw);
    return raw;
}

}  // namespace engine
