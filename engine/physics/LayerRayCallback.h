#pragma once
#include <cstdint>

#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsProxies.h"

namespace engine {

// Bullet's closest-hit ray test, limited to the colliders of a layer mask, with or without
// triggers. Filters per collider, so the parts of one body can sit on different layers.
class LayerRayCallback final : public btCollisionWorld::ClosestRayResultCallback {
public:
    LayerRayCallback(const btVector3& from, const btVector3& to, int32_t layerMask, bool hitTriggers)
        : ClosestRayResultCallback(from, to), layerMask_(static_cast<uint32_t>(layerMask)), hitTriggers_(hitTriggers) {}

    Collider* hitCollider = nullptr;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (object->getUserIndex() == kBodyTag) return true;  // its colliders are checked one by one
        return object->getUserIndex() == kColliderTag && Accepts(*static_cast<const ColliderProxy*>(object->getUserPointer()));
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        const ColliderProxy* collider = ColliderOf(result.m_collisionObject, child);
        if (!collider || !Accepts(*collider)) return m_closestHitFraction;
        hitCollider = collider->collider;
        return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
    }

private:
    bool Accepts(const ColliderProxy& proxy) const {
        const int layer = proxy.collider->gameObject().layer;
        const bool inMask = layer >= 0 && layer < 32 && (layerMask_ >> layer & 1u);
        return inMask && (hitTriggers_ || !proxy.trigger);
    }

    uint32_t layerMask_;
    bool hitTriggers_;
};

}  // namespace engine
