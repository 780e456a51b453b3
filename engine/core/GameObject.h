#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

// `component` as a T (a class or an interface), or null (also for none, as dynamic_cast); what
// every lookup below goes through.
template <class T>
T* ComponentAs(Component* component) {
    if (!component) return nullptr;
    if constexpr (std::is_same_v<T, Component>) {
        return component;
    } else {
        if (component->typeId() == Component::kNoTypeId) return dynamic_cast<T*>(component);
        return CachedCast<T>(component, component->typeId());
    }
}

// A scene object: a transform, a list of components, an active flag and a layer.
// Objects are made by a world (`World::CreateGameObject`, `World::Instantiate`) and owned by it.
class GameObject final : public Object {
public:
    int layer = 0;  // 0..31, see Layers
    std::string tag;

    ~GameObject() override;

    Transform& transform() const { return *transform_; }
    World* world() const { return world_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);

    // Adds a component; on an active object it gets Awake and OnEnable at once.
    template <class T>
    T* AddComponent() {
        static_assert(std::is_base_of_v<Component, T>);
        return static_cast<T*>(Attach(std::make_unique<T>()));
    }
    // Adds a component made by the type registry from its type name; null for an unknown name.
    Component* AddComponent(std::string_view typeName);
    Component* Attach(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* found = ComponentAs<T>(c.get())) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_) {
            if (auto* f = ComponentAs<T>(c.get())) found.push_back(f);
        }
        return found;
    }
    // Depth-first in hierarchy order, starting with this object.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (Transform* child : transform_->children()) {
            if (T* found = child->gameObject().GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    // The same, appended to a list the caller keeps, so a frame's search allocates nothing.
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& found, bool includeInactive = false) const {
        CollectInChildren(found, includeInactive);
    }
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const Transform* t = transform_; t; t = t->parent()) {
            const GameObject& go = t->gameObject();
            if (!includeInactive && !go.activeInHierarchy()) continue;
            if (T* found = go.GetComponent<T>()) return found;
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    const char* TypeName() const override { return "GameObject"; }

private:
    friend class World;
    GameObject(World* world, std::string name);

    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& c : components_) {
            if (auto* f = ComponentAs<T>(c.get())) found.push_back(f);
        }
        for (Transform* child : transform_->children()) {
            child->gameObject().CollectInChildren(found, includeInactive);
        }
    }

    World* world_;
    Transform* transform_ = nullptr;  // always components_[0]
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  // set by the world once the object is placed
    bool destroying_ = false;
    size_t worldIndex_ = 0;
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}

}  // namespace engine
