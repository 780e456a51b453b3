#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"

namespace engine {

class Rigidbody;
struct ColliderProxy;

// The volume a collider fills in world units, once its object's world scale is applied.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule };
    Kind kind = Kind::Box;
    Vector3 halfExtents;  // box
    float radius = 0;     // sphere, capsule
    float height = 0;     // capsule, end to end
    int axis = 1;         // capsule: 0 x, 1 y, 2 z
    friend bool operator==(const ColliderShape&, const ColliderShape&) = default;
};

// A volume of the physics world. It belongs to the nearest Rigidbody on its object or above it;
// without one it is static (a floor, a wall, a trigger zone that never moves by itself).
// Triggers report overlaps (OnTriggerEnter/Exit) and let everything through; solid colliders
// collide and report contacts (OnCollisionEnter/Exit) when a dynamic body is involved.
// Size and `center` are in the object's local units: the world scale stretches them at every step.
class Collider : public Behaviour {
    GOBBLER_OBJECT(Collider, Behaviour, isTrigger, center)
public:
    bool isTrigger = false;
    Vector3 center;

    // The body this collider moves with, or null for a static collider.
    Rigidbody* attachedRigidbody() const;

    virtual ColliderShape WorldShape(Vector3 worldScale) const = 0;
    // Logs settings that cannot be used as they are; called when the collider joins the physics.
    virtual void WarnAboutSettings() const {}

    void OnEnable() final;
    void OnDisable() final;

private:
    friend class PhysicsWorld;
    ColliderProxy* proxy_ = nullptr;  // set while the collider takes part in the physics
};

}  // namespace engine
