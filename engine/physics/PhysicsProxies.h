#pragma once
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WorldPose.h"

// The physics world's records of its bodies and colliders: the Bullet objects made for them and
// what was last told to Bullet, so each step only pushes what changed.

namespace engine {

struct ColliderProxy;

// Stored in btCollisionObject::getUserIndex to say what the user pointer points at.
enum ProxyTag : int { kColliderTag = 1, kBodyTag = 2 };

// Rigidbody fields as Bullet got them.
struct BodySettings {
    bool kinematic = false;
    float mass = 1;
    float drag = 0;
    float angularDrag = 0;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
    CollisionDetectionMode detection = CollisionDetectionMode::Discrete;
    Vector3 gravity;
    float step = 0;  // drag turns into Bullet's damping per fixed step
    friend bool operator==(const BodySettings&, const BodySettings&) = default;
};

struct BodyProxy {
    Rigidbody* rigidbody = nullptr;
    // The solid colliders attached to the body, unless there is just one centred on the body:
    // then the body uses that collider's shape itself (`direct`), which continuous detection
    // needs (Bullet sweeps convex shapes only).
    std::unique_ptr<btCompoundShape> compound;
    bool direct = false;
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderProxy*> solids;  // in the order of `compound`'s children
    BodySettings applied;
    bool configured = false;  // `applied` has been applied once
    TransformPose transformPose;  // the body's transform as last read
    uint64_t readVersion = 0;     // the transform's world version when it was read
    Pose synced;                  // the transform's pose when physics last agreed with it
    Pose previousStep;            // the last two simulated poses, for interpolation
    Pose currentStep;
    Vector3 velocityBeforeStep;

    bool kinematic() const { return applied.kinematic; }
};

struct ColliderProxy {
    Collider* collider = nullptr;
    BodyProxy* body = nullptr;  // null for a static collider
    bool trigger = false;       // as placed
    size_t ancestry = 0;        // as placed
    ColliderShape form;
    std::unique_ptr<btCollisionShape> shape;
    // Static and trigger colliders are objects of their own; solid colliders of a body are
    // children of its compound shape instead.
    std::unique_ptr<btCollisionObject> object;
    int childIndex = -1;
    Pose local;  // relative to the body's transform
    Pose world;  // where `object` was last placed
    TransformPose read;        // the collider's transform as last read (when not on its body's object)
    uint64_t readVersion = 0;  // the transform's world version then

    bool ownsObject() const { return !body || trigger; }
};

// The collider behind a contact or ray hit on `object`; `childIndex` picks a body's compound child.
inline ColliderProxy* ColliderOf(const btCollisionObject* object, int childIndex) {
    if (object->getUserIndex() == kColliderTag) return static_cast<ColliderProxy*>(object->getUserPointer());
    if (object->getUserIndex() != kBodyTag) return nullptr;
    const auto* body = static_cast<const BodyProxy*>(object->getUserPointer());
    if (childIndex >= 0 && childIndex < static_cast<int>(body->solids.size())) return body->solids[childIndex];
    return body->solids.size() == 1 ? body->solids.front() : nullptr;
}

// What pair rules need to know about one Bullet object. The solid colliders of a body share its
// Bullet object, so in the layer matrix the body's layer stands for all of them.
struct ProxySide {
    const BodyProxy* body = nullptr;
    bool trigger = false;
    int layer = 0;

    bool dynamic() const { return body && !body->kinematic(); }
};

inline ProxySide SideOf(const btCollisionObject* object) {
    if (object->getUserIndex() == kBodyTag) {
        const auto* body = static_cast<const BodyProxy*>(object->getUserPointer());
        return {body, false, body->rigidbody->gameObject().layer};
    }
    const auto* collider = static_cast<const ColliderProxy*>(object->getUserPointer());
    return {collider->body, collider->trigger, collider->collider->gameObject().layer};
}

std::unique_ptr<btCollisionShape> MakeBulletShape(const ColliderShape& form);
// Gives `shape` the new size where it stands, exactly as a new shape would have it, when it is
// of the Bullet class `form` needs; false (and `shape` unchanged) when a new one is needed. A
// stretching tongue resizes its shape every step without allocating.
bool ReshapeBulletShape(btCollisionShape& shape, const ColliderShape& form);

// Moves a simulated body and its transform to `pose` at once, keeping its velocity.
void TeleportBody(BodyProxy& proxy, const Pose& pose);

}  // namespace engine
