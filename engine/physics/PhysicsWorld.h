#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/Physics.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;
struct BodyProxy;
struct ColliderProxy;
struct TransformPose;

// A world's physics on Bullet. Bodies and colliders join while enabled on active objects. Each
// fixed step: transforms are pushed (moved kinematic bodies and colliders, rescaled shapes,
// changed settings), Bullet takes exactly one step of the fixed length, dynamic bodies write
// their poses back, and the trigger and collision callbacks go out.
class PhysicsWorld final : public WorldSystem {
public:
    static constexpr int kOrder = -100;  // steps before animation reads the poses

    PhysicsWorld();
    ~PhysicsWorld() override;

    int order() const override { return kOrder; }
    void OnFixedStep(World& world, float dt) override;
    void OnAnimate(World& world, float dt) override;
    void OnComponentDestroyed(Component& component) override;

    bool Raycast(const Ray& ray, float maxDistance, int32_t layerMask, QueryTriggerInteraction triggers,
                 RaycastHit& hit);
    void SyncTransforms();

    // Called by the components as they are enabled and disabled.
    void AddBody(Rigidbody& rigidbody);
    void RemoveBody(Rigidbody& rigidbody);
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);

    // The nearest simulated body on `t`'s object or above it.
    static Rigidbody* NearestBody(const Transform& t);

private:
    struct Bullet;

    static BodyProxy* BodyFor(const Collider& collider);

    void Sync(bool pushTransforms);
    void ApplySettings(BodyProxy& proxy, bool force);
    static void ReadIfMoved(const Transform& t, TransformPose& read, uint64_t& version);
    void PushBody(BodyProxy& proxy);
    void PushCollider(ColliderProxy& proxy);
    bool Reattach(ColliderProxy& proxy);
    void Place(ColliderProxy& proxy, BodyProxy* body);
    void Unplace(ColliderProxy& proxy);
    void UpdatePlacement(ColliderProxy& proxy, const TransformPose& read, bool onBodyObject);
    void RebuildShape(BodyProxy& proxy);
    void WriteBack();
    void CollectTouching();

    std::unique_ptr<Bullet> bullet_;  // declared first: it must outlive every proxy's Bullet objects
    std::vector<std::unique_ptr<BodyProxy>> bodies_;
    std::vector<std::unique_ptr<ColliderProxy>> colliders_;
    ContactTracker contacts_;
    std::vector<ContactTracker::Touch> touching_;  // reused from step to step
    bool attachmentsStale_ = false;  // a body joined: colliders below it must move onto it
    uint32_t layerMatrixRevision_ = 0;
};

}  // namespace engine
