/*
 * Decides which pairs of objects Bullet tests and resolves. The broadphase filter applies the body
 * rule alone, while needsCollision repeats it and adds the settings that can change during play.
 * needsResponse runs needsCollision again after Bullet's own check.
 */
#include "engine/physics/FilteringDispatcher.h"

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsProxies.h"

namespace engine {
namespace {

// A null body means static: two statics fail the first test, two parts of one body the second.
bool CanEverMeet(const ProxySide& a, const ProxySide& b) { return (a.body || b.body) && a.body != b.body; }

bool Detects(const ProxySide& side) { return !side.body || side.body->rigidbody->detectCollisions; }

}  // namespace

bool FilteringDispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
    const ProxySide sideA = SideOf(a);
    const ProxySide sideB = SideOf(b);
    if (!CanEverMeet(sideA, sideB) || !Detects(sideA) || !Detects(sideB)) return false;
    // One trigger is enough to keep the pair, as overlaps are reported even without a dynamic
    // body.
    if (!sideA.trigger && !sideB.trigger && !sideA.dynamic() && !sideB.dynamic()) return false;
    return Physics::LayersCollide(sideA.layer, sideB.layer);
}

bool FilteringDispatcher::needsResponse(const btCollisionObject* a, const btCollisionObject* b) {
    return btCollisionDispatcher::needsResponse(a, b) && needsCollision(a, b);
}

bool BroadphasePairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    return CanEverMeet(SideOf(static_cast<const btCollisionObject*>(a->m_clientObject)),
                       SideOf(static_cast<const btCollisionObject*>(b->m_clientObject)));
}

}  // namespace engine
