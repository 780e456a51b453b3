/*
 * Registers a collider with its world's physics while it is enabled, and finds the body it moves
 * with.
 */
#include "engine/physics/Collider.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsProxies.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Rigidbody* Collider::attachedRigidbody() const {
    // A registered collider answers from its proxy; otherwise the search starts from its
    // transform.
    if (proxy_) return proxy_->body ? proxy_->body->rigidbody : nullptr;
    return PhysicsWorld::NearestBody(transform());
}

void Collider::OnEnable() {
    if (World* w = world()) w->System<PhysicsWorld>().AddCollider(*this);
}

void Collider::OnDisable() {
    World* w = world();
    if (PhysicsWorld* physics = w ? w->FindSystem<PhysicsWorld>() : nullptr) physics->RemoveCollider(*this);
}

}  // namespace engine
