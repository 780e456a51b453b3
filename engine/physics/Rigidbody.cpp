/*
 * Motion reads and writes go to one of two places: the Bullet body behind proxy_ while it is
 * simulated, or the component's own fields and transform otherwise. Enabling and disabling hand
 * the component to PhysicsWorld. Impulses and velocity changes pass through SetVelocity and so
 * work in both states, while continuous forces need the Bullet body.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/World.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsProxies.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Rigidbody::OnEnable() {
    if (World* w = world()) w->System<PhysicsWorld>().AddBody(*this);
}

void Rigidbody::OnDisable() {
    World* w = world();
    if (PhysicsWorld* physics = w ? w->FindSystem<PhysicsWorld>() : nullptr) physics->RemoveBody(*this);
}

Vector3 Rigidbody::velocity() const { return proxy_ ? FromBullet(proxy_->body->getLinearVelocity()) : velocity_; }

void Rigidbody::SetVelocity(Vector3 value) {
    if (isKinematic) return;
    if (!proxy_) {
        velocity_ = value;
        return;
    }
    proxy_->body->setLinearVelocity(ToBullet(value));
    // Bullet skips sleeping bodies, and setting a velocity does not wake one, so without this a
    // resting body would stay put.
    proxy_->body->activate(true);
}

Vector3 Rigidbody::angularVelocity() const {
    return proxy_ ? FromBullet(proxy_->body->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(Vector3 value) {
    if (isKinematic) return;
    if (!proxy_) {
        angularVelocity_ = value;
        return;
    }
    proxy_->body->setAngularVelocity(ToBullet(value));
    proxy_->body->activate(true);
}

Vector3 Rigidbody::position() const {
    return proxy_ ? FromBullet(proxy_->body->getWorldTransform().getOrigin()) : transform().position();
}

void Rigidbody::SetPosition(Vector3 value) {
    if (proxy_) {
        // A teleport takes a whole pose, so the current rotation is read back and passed along
        // unchanged.
        TeleportBody(*proxy_, {value, rotation()});
    } else {
        transform().SetPosition(value);
    }
}

Quaternion Rigidbody::rotation() const {
    return proxy_ ? FromBullet(proxy_->body->getWorldTransform().getRotation()) : transform().rotation();
}

void Rigidbody::SetRotation(Quaternion value) {
    if (proxy_) {
        TeleportBody(*proxy_, {position(), value});
    } else {
        transform().SetRotation(value);
    }
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (isKinematic) return;
    // Zero stands for a body that impulses cannot move, and a mass of zero or less gives it too.
    // With mass 2, an impulse of 10 adds 5 to the velocity.
    const float inverseMass = proxy_ ? proxy_->body->getInvMass() : (mass > 0 ? 1 / mass : 0);
    switch (mode) {
        case ForceMode::Force:
        case ForceMode::Acceleration:
            // Forces act during a step; a body outside the simulation has none to feel them in.
            if (!proxy_) return;
            // Acceleration becomes a force by dividing by the inverse mass: at mass 4, 3 / 0.25
            // gives 12. An inverse mass of zero would divide by zero.
            if (mode == ForceMode::Acceleration && inverseMass == 0) return;
            proxy_->body->applyCentralForce(ToBullet(mode == ForceMode::Acceleration ? force / inverseMass : force));
            proxy_->body->activate(true);
            return;
        case ForceMode::Impulse:
            SetVelocity(velocity() + force * inverseMass);
            return;
        case ForceMode::VelocityChange:
            SetVelocity(velocity() + force);
            return;
    }
}

bool Rigidbody::IsSleeping() const { return proxy_ && !proxy_->body->isActive(); }

}  // namespace engine
