#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class Behaviour;
class GameObject;
class Transform;
class World;

// A part of a scene object. It knows its object for its whole life.
class Component : public Object {
public:
    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    World* world() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    const char* TypeName() const override { return "Component"; }
    template <class V>
    void Visit(V&) {}

    bool awoken() const { return awoken_; }
    Behaviour* asBehaviour() const { return behaviour_; }
    // The type registry's id of the component's class, for lookups (set as it joins an object).
    uint32_t typeId() const { return typeId_; }
    static constexpr uint32_t kNoTypeId = UINT32_MAX;

private:
    friend class GameObject;
    friend class World;
    // Cast once as the component joins its object.
    void Joined(GameObject* owner);

    GameObject* gameObject_ = nullptr;
    Behaviour* behaviour_ = nullptr;  // this, when the component is a behaviour
    uint32_t typeId_ = kNoTypeId;
    bool awoken_ = false;
    bool destroying_ = false;
};

}  // namespace engine
