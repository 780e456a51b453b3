#pragma once
#include <btBulletDynamicsCommon.h>

namespace engine {

// Which pairs of physics objects meet at all. Two static colliders never do, nor two parts of one
// body; the layer matrix and `detectCollisions` can keep any pair apart; solid pairs without a
// dynamic body have nothing to resolve and nothing to report, so they are skipped too.
// Checked by Bullet before every narrow-phase test, so changes take effect at the next step.
class FilteringDispatcher final : public btCollisionDispatcher {
public:
    using btCollisionDispatcher::btCollisionDispatcher;
    void ReserveManifolds(int count) { m_manifoldsPtr.reserve(count); }
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
    // A pair kept apart keeps its last contacts in Bullet's cache; they must not hold it up.
    bool needsResponse(const btCollisionObject* a, const btCollisionObject* b) override;
};

// The part of those rules that never changes for a placed object, applied when Bullet first sees
// two bounding boxes overlap, so static scenery never even forms pairs.
class BroadphasePairFilter final : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
};

}  // namespace engine
