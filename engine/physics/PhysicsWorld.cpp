#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/FilteringDispatcher.h"
#include "engine/physics/LayerRayCallback.h"
#include "engine/physics/PhysicsProxies.h"

namespace engine {

namespace {

// Bullet's solver grows its per-step lists to the most bodies and contacts seen so far: room for
// a busy level from the start keeps them from growing in play.
class RoomySolver final : public btSequentialImpulseConstraintSolver {
public:
    RoomySolver() {
        m_tmpSolverBodyPool.reserve(kBodyRoom);
        m_tmpSolverContactConstraintPool.reserve(kContactRoom);
        m_tmpSolverContactFrictionConstraintPool.reserve(kContactRoom);
        m_orderTmpConstraintPool.reserve(kContactRoom);
        m_orderFrictionConstraintPool.reserve(kContactRoom);
    }

private:
    static constexpr int kBodyRoom = 256;
    static constexpr int kContactRoom = 1024;
};

}  // namespace

struct PhysicsWorld::Bullet {
    btDefaultCollisionConfiguration configuration;
    FilteringDispatcher dispatcher{&configuration};
    btSphereBoxCollisionAlgorithm::CreateFunc sphereBox;
    btSphereBoxCollisionAlgorithm::CreateFunc boxSphere;
    btDbvtBroadphase broadphase;
    BroadphasePairFilter pairFilter;
    RoomySolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};

    Bullet() {
        GrowPairTable();  // before the pair filter, which reads the objects of real proxies
        // Spheres against boxes (items against tongues and floors) are the commonest pair; the
        // exact sphere-box test is far cheaper than the general convex one Bullet picks for it.
        boxSphere.m_swapped = true;
        dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &sphereBox);
        dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &boxSphere);
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&pairFilter);
        dynamics.setGravity(btVector3(0, 0, 0));  // every body carries its own (useGravity)
        dynamics.setForceUpdateAllAabbs(false);   // static colliders are refreshed when they move
        // Most of our objects move every step (items on rails): finding their new pairs in one
        // pass over the tree beats a query per moved object.
        broadphase.m_deferedcollide = true;
        // Room from the start for the lists a busy level fills, so they do not grow in play.
        dispatcher.ReserveManifolds(kManifoldRoom);
        for (btDbvt& tree : broadphase.m_sets) tree.m_stkStack.reserve(kTreeStackRoom);
        for (int i = 0; i < broadphase.m_rayTestStacks.size(); ++i) broadphase.m_rayTestStacks[i].reserve(kTreeStackRoom);
    }

    // Bullet grows its table of overlapping pairs only as pairs come, and offers no other way to
    // size it: pairs of stand-in proxies are added until it has the room, then taken out again.
    void GrowPairTable() {
        std::vector<btBroadphaseProxy> standIns(kPairRoom + 1);
        for (size_t i = 0; i < standIns.size(); ++i) {
            standIns[i].m_uniqueId = -1 - static_cast<int>(i);  // apart from every real proxy's id
            standIns[i].m_collisionFilterGroup = kStandInFilter;
            standIns[i].m_collisionFilterMask = kStandInFilter;
        }
        btOverlappingPairCache& pairs = *broadphase.getOverlappingPairCache();
        for (size_t i = 1; i < standIns.size(); ++i) pairs.addOverlappingPair(&standIns[0], &standIns[i]);
        for (size_t i = 1; i < standIns.size(); ++i) pairs.removeOverlappingPair(&standIns[0], &standIns[i], &dispatcher);
    }

    static constexpr int kManifoldRoom = 1024;
    static constexpr size_t kPairRoom = 1024;
    static constexpr int kStandInFilter = btBroadphaseProxy::DefaultFilter;
    static constexpr int kTreeStackRoom = 1024;

    // Bullet leaves sleeping bodies where they are when what holds them up changes or goes.
    void WakeNeighboursOf(const btCollisionObject& object) {
        const btBroadphaseProxy* handle = object.getBroadphaseHandle();
        if (!handle) return;
        btBroadphasePairArray& pairs = broadphase.getOverlappingPairCache()->getOverlappingPairArray();
        for (int i = 0; i < pairs.size(); ++i) {
            const btBroadphasePair& pair = pairs[i];
            const btBroadphaseProxy* other = pair.m_pProxy0 == handle ? pair.m_pProxy1
                                             : pair.m_pProxy1 == handle ? pair.m_pProxy0
                                                                        : nullptr;
            if (other) static_cast<btCollisionObject*>(other->m_clientObject)->activate();
        }
    }

    // Drops the cached contact algorithms of an object whose shape is about to change.
    void ForgetPairsOf(btCollisionObject& object) {
        WakeNeighboursOf(object);
        if (btBroadphaseProxy* handle = object.getBroadphaseHandle()) {
            broadphase.getOverlappingPairCache()->cleanProxyFromPairs(handle, &dispatcher);
        }
    }
};

namespace {

constexpr int kFilterGroup = btBroadphaseProxy::DefaultFilter;
constexpr int kFilterMask = btBroadphaseProxy::AllFilter;
// Bullet's default thresholds put bodies slower than 0.8 units per second to sleep; items
// drifting slowly inside a zone must keep moving.
constexpr float kSleepingSpeed = 0.05f;
constexpr float kSleepingTurnRate = 0.05f;
constexpr float kLongestRay = 1e6f;
constexpr float kSmallestMass = 1e-7f;

Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

// Drag slows a body by 1 / (1 + drag * dt) each step; Bullet damps by (1 - damping)^dt.
float DampingFor(float drag, float step) {
    if (drag <= 0 || step <= 0) return 0;
    return Mathf::Clamp01(1 - std::pow(1 / (1 + drag * step), 1 / step));
}

BodySettings SettingsOf(const Rigidbody& rb) {
    BodySettings s;
    s.kinematic = rb.isKinematic;
    s.mass = rb.mass;
    s.drag = rb.drag;
    s.angularDrag = rb.angularDrag;
    s.constraints = rb.constraints;
    s.detection = rb.collisionDetectionMode;
    s.gravity = rb.useGravity ? Physics::gravity : Vector3::zero();
    s.step = Time::fixedDeltaTime;
    return s;
}

// 1 on the axes a body may move (or turn) along, 0 on the frozen ones.
btVector3 FreeAxes(RigidbodyConstraints constraints, int firstFlag) {
    const int32_t bits = static_cast<int32_t>(constraints) >> firstFlag;
    return btVector3(bits & 1 ? 0 : 1, bits & 2 ? 0 : 1, bits & 4 ? 0 : 1);
}

// The radius of the sphere Bullet sweeps along a fast body's path: half its thinnest extent.
float SweepRadius(const btCollisionShape& shape) {
    btVector3 low;
    btVector3 high;
    shape.getAabb(btTransform::getIdentity(), low, high);
    const btVector3 size = high - low;
    return 0.5f * std::min({size.x(), size.y(), size.z()});
}

// Bullet's own kinematic velocity update, minus the costly turn analysis when the body only slid
// (the common case: items on rails).
void SaveKinematicMotion(btRigidBody& body, float dt) {
    const btTransform& before = body.getInterpolationWorldTransform();
    const btTransform& now = body.getWorldTransform();
    if (!(before.getBasis() == now.getBasis())) {
        body.saveKinematicState(dt);
        return;
    }
    body.setLinearVelocity((now.getOrigin() - before.getOrigin()) / dt);
    body.setAngularVelocity(btVector3(0, 0, 0));
    body.setInterpolationWorldTransform(now);
}

}  // namespace

PhysicsWorld::PhysicsWorld() : bullet_(std::make_unique<Bullet>()) {
    touching_.reserve(256);  // a busy zone's touches, so the list does not grow during play
}

PhysicsWorld::~PhysicsWorld() {
    // Components leave before their world's systems go; anything left only needs taking out of Bullet.
    for (auto& c : colliders_) {
        if (c->object && c->object->getBroadphaseHandle()) bullet_->dynamics.removeCollisionObject(c->object.get());
    }
    for (auto& b : bodies_) {
        if (b->body->isInWorld()) bullet_->dynamics.removeRigidBody(b->body.get());
    }
    colliders_.clear();
    bodies_.clear();
}

// ---- membership ----------------------------------------------------------------------------

Rigidbody* PhysicsWorld::NearestBody(const Transform& t) {
    for (const Transform* at = &t; at; at = at->parent()) {
        for (const auto& component : at->gameObject().components()) {
            auto* rb = ComponentAs<Rigidbody>(component.get());
            if (rb && rb->proxy_) return rb;
        }
    }
    return nullptr;
}

BodyProxy* PhysicsWorld::BodyFor(const Collider& collider) {
    Rigidbody* rb = NearestBody(collider.transform());
    return rb ? rb->proxy_ : nullptr;
}

void PhysicsWorld::AddBody(Rigidbody& rb) {
    if (rb.proxy_) return;
    auto owned = std::make_unique<BodyProxy>();
    BodyProxy& p = *owned;
    p.rigidbody = &rb;
    p.compound = std::make_unique<btCompoundShape>();
    p.body = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(1, nullptr, p.compound.get()));
    p.body->setUserPointer(&p);
    p.body->setUserIndex(kBodyTag);
    p.body->setFlags(BT_DISABLE_WORLD_GRAVITY);
    p.body->setSleepingThresholds(kSleepingSpeed, kSleepingTurnRate);
    p.transformPose = ReadPose(rb.transform());
    p.synced = p.previousStep = p.currentStep = p.transformPose.pose;
    const btTransform placed = ToBullet(p.synced);
    p.body->setWorldTransform(placed);
    p.body->setInterpolationWorldTransform(placed);
    p.body->setLinearVelocity(ToBullet(rb.velocity_));
    p.body->setAngularVelocity(ToBullet(rb.angularVelocity_));
    ApplySettings(p, true);
    rb.proxy_ = &p;
    bodies_.push_back(std::move(owned));
    attachmentsStale_ = true;
}

void PhysicsWorld::RemoveBody(Rigidbody& rb) {
    BodyProxy* p = rb.proxy_;
    if (!p) return;
    rb.velocity_ = FromBullet(p->body->getLinearVelocity());
    rb.angularVelocity_ = FromBullet(p->body->getAngularVelocity());
    rb.proxy_ = nullptr;
    if (p->body->isInWorld()) {
        bullet_->WakeNeighboursOf(*p->body);
        bullet_->dynamics.removeRigidBody(p->body.get());
    }
    // Its colliders move on to the next body up, or become static.
    for (auto& c : colliders_) {
        if (c->body != p) continue;
        Unplace(*c);
        Place(*c, BodyFor(*c->collider));
    }
    std::erase_if(bodies_, [p](const auto& b) { return b.get() == p; });
}

void PhysicsWorld::AddCollider(Collider& collider) {
    if (collider.proxy_) return;
    collider.WarnAboutSettings();
    auto owned = std::make_unique<ColliderProxy>();
    owned->collider = &collider;
    Place(*owned, BodyFor(collider));
    collider.proxy_ = owned.get();
    colliders_.push_back(std::move(owned));
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    ColliderProxy* c = collider.proxy_;
    if (!c) return;
    contacts_.ColliderRemoved(collider);
    Unplace(*c);
    collider.proxy_ = nullptr;
    std::erase_if(colliders_, [c](const auto& owned) { return owned.get() == c; });
}

void PhysicsWorld::OnComponentDestroyed(Component& component) {
    if (auto* collider = ComponentAs<Collider>(&component)) {
        RemoveCollider(*collider);
        contacts_.ColliderDestroyed(*collider);
    } else if (auto* rb = ComponentAs<Rigidbody>(&component)) {
        RemoveBody(*rb);
    }
}

// ---- placing colliders ---------------------------------------------------------------------

void PhysicsWorld::Place(ColliderProxy& c, BodyProxy* body) {
    c.body = body;
    c.trigger = c.collider->isTrigger;
    if (body) body->transformPose = ReadPose(body->rigidbody->transform());
    const TransformPose read = ReadPose(c.collider->transform());
    c.ancestry = read.ancestry;
    if (c.ownsObject()) {
        c.object = std::make_unique<btCollisionObject>();
        c.object->setUserPointer(&c);
        c.object->setUserIndex(kColliderTag);
        int flags = body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
        if (c.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        c.object->setCollisionFlags(flags);
        // A sleeping static object is left out of Bullet's per-step refresh; it is refreshed when moved.
        c.object->forceActivationState(body ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    } else {
        body->solids.push_back(&c);
    }
    UpdatePlacement(c, read, body && &body->rigidbody->gameObject() == &c.collider->gameObject());
    if (c.object) bullet_->dynamics.addCollisionObject(c.object.get(), kFilterGroup, kFilterMask);
}

void PhysicsWorld::Unplace(ColliderProxy& c) {
    if (c.object) {
        if (c.object->getBroadphaseHandle()) {
            bullet_->WakeNeighboursOf(*c.object);
            bullet_->dynamics.removeCollisionObject(c.object.get());
        }
        c.object.reset();
    } else if (c.body) {
        std::erase(c.body->solids, &c);
        // A body that is itself leaving takes its shape along; no need to rebuild it.
        if (c.body->rigidbody->proxy_ == c.body) RebuildShape(*c.body);
    }
    c.shape.reset();
    c.body = nullptr;
    c.childIndex = -1;
}

bool PhysicsWorld::Reattach(ColliderProxy& c) {
    BodyProxy* body = BodyFor(*c.collider);
    if (body == c.body && c.collider->isTrigger == c.trigger) return false;
    Unplace(c);
    Place(c, body);
    return true;
}

void PhysicsWorld::UpdatePlacement(ColliderProxy& c, const TransformPose& read, bool onBodyObject) {
    const Collider& collider = *c.collider;
    const ColliderShape form = collider.WorldShape(Abs(read.scale));
    const bool reshaped = !c.shape || !(form == c.form);
    std::unique_ptr<btCollisionShape> retired;  // kept until nothing in Bullet refers to it
    if (reshaped) {
        c.form = form;
        if (!c.shape || !ReshapeBulletShape(*c.shape, form)) retired = std::exchange(c.shape, MakeBulletShape(form));
    }
    const Pose centred{read.pose.position + read.pose.rotation * Vector3::Scale(read.scale, collider.center),
                       read.pose.rotation};
    Pose world = centred;
    if (c.body) {
        // On the body's own object the offset is exactly the scaled centre, free of rounding.
        const Pose local = onBodyObject ? Pose{Vector3::Scale(read.scale, collider.center), Quaternion::identity()}
                                        : Relative(c.body->transformPose.pose, centred);
        const bool moved = !(local == c.local);
        c.local = local;
        if (!c.trigger) {
            if (reshaped || (moved && c.body->solids.size() == 1)) {
                RebuildShape(*c.body);
            } else if (moved) {
                c.body->compound->updateChildTransform(c.childIndex, ToBullet(local));
            }
            return;
        }
        // A trigger rides on a dynamic body where the simulation has it, which may differ from
        // where an interpolated transform shows it.
        if (!c.body->kinematic()) world = Compose(FromBullet(c.body->body->getWorldTransform()), local);
    }
    if (reshaped) {
        bullet_->ForgetPairsOf(*c.object);
        c.object->setCollisionShape(c.shape.get());
    }
    if (reshaped || !(world == c.world)) {
        c.world = world;
        c.object->setWorldTransform(ToBullet(world));
        if (!c.body && c.object->getBroadphaseHandle()) bullet_->dynamics.updateSingleAabb(c.object.get());
    }
}

void PhysicsWorld::RebuildShape(BodyProxy& p) {
    p.direct = p.solids.size() == 1 && p.solids.front()->local == Pose{};
    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(p.solids.size()));
    for (size_t i = 0; i < p.solids.size(); ++i) {
        ColliderProxy& child = *p.solids[i];
        child.childIndex = static_cast<int>(i);
        if (!p.direct) compound->addChildShape(ToBullet(child.local), child.shape.get());
    }
    bullet_->ForgetPairsOf(*p.body);
    p.body->setCollisionShape(p.direct ? p.solids.front()->shape.get() : compound.get());
    p.compound = std::move(compound);
    ApplySettings(p, true);  // inertia and sweep radius follow the shape
    if (!p.kinematic()) p.body->activate(true);
}

// ---- reading transforms --------------------------------------------------------------------

// Most static colliders and many bodies do not move from step to step: their last reading stands
// as long as nothing up their chain has changed.
void PhysicsWorld::ReadIfMoved(const Transform& t, TransformPose& read, uint64_t& version) {
    const uint64_t now = t.worldVersion();
    if (now == version) return;
    version = now;
    read = ReadPose(t);
}

// ---- bodies --------------------------------------------------------------------------------

void PhysicsWorld::ApplySettings(BodyProxy& p, bool force) {
    const BodySettings wanted = SettingsOf(*p.rigidbody);
    btRigidBody& body = *p.body;
    // A kinematic body without solid colliders touches nothing: it stays out of Bullet's world
    // (and its broadphase), and only its velocity is worked out at each step.
    const bool inWorld = body.isInWorld();
    const bool belongsInWorld = !wanted.kinematic || !p.solids.empty();
    const bool switching = !p.configured || wanted.kinematic != p.applied.kinematic || inWorld != belongsInWorld;
    if (!force && !switching && wanted == p.applied) return;
    if (switching && inWorld) bullet_->dynamics.removeRigidBody(&body);
    p.applied = wanted;
    p.configured = true;

    if (wanted.kinematic) {
        body.setMassProps(0, btVector3(0, 0, 0));
        // Bullet marks massless bodies static; a kinematic one moves, so it must not stay marked.
        body.setCollisionFlags((body.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                               btCollisionObject::CF_KINEMATIC_OBJECT);
    } else {
        float mass = wanted.mass;
        if (!(mass >= kSmallestMass)) {
            Log::Warning("Rigidbody on '" + p.rigidbody->gameObject().name + "': mass " + std::to_string(mass) +
                             " is not positive; using a tiny mass",
                         p.rigidbody);
            mass = kSmallestMass;
        }
        btVector3 inertia(0, 0, 0);
        if (!p.solids.empty()) body.getCollisionShape()->calculateLocalInertia(mass, inertia);
        body.setMassProps(mass, inertia);
        body.setCollisionFlags(body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    }
    body.updateInertiaTensor();
    body.setLinearFactor(FreeAxes(wanted.constraints, 1));
    body.setAngularFactor(FreeAxes(wanted.constraints, 4));
    body.setDamping(DampingFor(wanted.drag, wanted.step), DampingFor(wanted.angularDrag, wanted.step));
    body.setGravity(ToBullet(wanted.gravity));
    const bool continuous = !wanted.kinematic && wanted.detection != CollisionDetectionMode::Discrete;
    const float sweep = continuous && !p.solids.empty() ? SweepRadius(*body.getCollisionShape()) : 0;
    body.setCcdMotionThreshold(sweep);
    body.setCcdSweptSphereRadius(sweep);

    if (switching) {
        if (belongsInWorld) bullet_->dynamics.addRigidBody(&body, kFilterGroup, kFilterMask);
        body.forceActivationState(wanted.kinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
        body.activate(true);
    }
}

void PhysicsWorld::PushBody(BodyProxy& p) {
    ApplySettings(p, false);
    ReadIfMoved(p.rigidbody->transform(), p.transformPose, p.readVersion);
    const Pose& now = p.transformPose.pose;
    if (now == p.synced) return;
    p.synced = now;
    const btTransform placed = ToBullet(now);
    p.body->setWorldTransform(placed);
    if (p.kinematic()) return;  // Bullet derives its velocity from the move
    // A dynamic body whose transform was moved jumps there, keeping its velocity.
    p.body->setInterpolationWorldTransform(placed);
    p.body->activate(true);
    p.previousStep = p.currentStep = now;
}

void PhysicsWorld::PushCollider(ColliderProxy& c) {
    const Collider& collider = *c.collider;
    const bool onBodyObject = c.body && &c.body->rigidbody->gameObject() == &collider.gameObject();
    if (!onBodyObject) ReadIfMoved(collider.transform(), c.read, c.readVersion);
    const TransformPose read = onBodyObject ? c.body->transformPose : c.read;
    if (read.ancestry != c.ancestry || collider.isTrigger != c.trigger) {
        c.ancestry = read.ancestry;
        if (Reattach(c)) return;
    }
    UpdatePlacement(c, read, onBodyObject);
}

void PhysicsWorld::Sync(bool pushTransforms) {
    if (layerMatrixRevision_ != Physics::LayerMatrixRevision()) {
        // Pairs may have come apart: nothing may keep sleeping on a floor it no longer meets.
        layerMatrixRevision_ = Physics::LayerMatrixRevision();
        for (auto& b : bodies_) {
            if (!b->kinematic()) b->body->activate(true);
        }
    }
    if (attachmentsStale_) {
        attachmentsStale_ = false;
        for (auto& c : colliders_) Reattach(*c);
    }
    if (!pushTransforms) return;
    for (auto& b : bodies_) PushBody(*b);
    for (auto& c : colliders_) PushCollider(*c);
}

void PhysicsWorld::SyncTransforms() {
    Sync(true);
    bullet_->dynamics.updateAabbs();
}

// ---- the step ------------------------------------------------------------------------------

void PhysicsWorld::OnFixedStep(World&, float dt) {
    Sync(true);
    for (auto& b : bodies_) {
        b->velocityBeforeStep = FromBullet(b->body->getLinearVelocity());
        // What Bullet does for the kinematic bodies in its world.
        if (!b->body->isInWorld()) SaveKinematicMotion(*b->body, dt);
    }
    bullet_->dynamics.stepSimulation(dt, 0);  // exactly one internal step of dt
    WriteBack();
    CollectTouching();
    contacts_.Update(touching_);
}

void PhysicsWorld::WriteBack() {
    for (auto& b : bodies_) {
        BodyProxy& p = *b;
        if (p.kinematic()) continue;
        p.previousStep = p.currentStep;
        if (!p.body->isActive()) continue;  // asleep: it has not moved
        p.currentStep = FromBullet(p.body->getWorldTransform());
        p.synced = WritePose(p.rigidbody->transform(), p.currentStep);
    }
}

void PhysicsWorld::OnAnimate(World&, float) {
    const float step = Time::fixedDeltaTime;
    if (step <= 0) return;
    const float sinceStep = Mathf::Clamp(Time::time - Time::fixedTime, 0.0f, step);
    for (auto& b : bodies_) {
        BodyProxy& p = *b;
        const RigidbodyInterpolation mode = p.rigidbody->interpolation;
        if (mode == RigidbodyInterpolation::None || p.kinematic()) continue;
        Pose shown = p.currentStep;
        if (mode == RigidbodyInterpolation::Interpolate) {
            // Shows the last step's motion replayed, one step behind, so it never overshoots.
            const float t = sinceStep / step;
            shown.position = Vector3::Lerp(p.previousStep.position, p.currentStep.position, t);
            shown.rotation = Quaternion::Slerp(p.previousStep.rotation, p.currentStep.rotation, t);
        } else {
            shown.position = shown.position + FromBullet(p.body->getLinearVelocity()) * sinceStep;
        }
        p.synced = WritePose(p.rigidbody->transform(), shown);
    }
}

void PhysicsWorld::CollectTouching() {
    touching_.clear();
    FilteringDispatcher& dispatcher = bullet_->dispatcher;
    const auto velocityOf = [](const ColliderProxy& c) { return c.body ? c.body->velocityBeforeStep : Vector3(); };
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        const int count = manifold->getNumContacts();
        // A pair that the rules now keep apart keeps its old manifold; it no longer counts.
        if (count == 0 || !dispatcher.needsCollision(manifold->getBody0(), manifold->getBody1())) continue;
        for (int k = 0; k < count; ++k) {
            const btManifoldPoint& point = manifold->getContactPoint(k);
            const ColliderProxy* a = ColliderOf(manifold->getBody0(), point.m_index0);
            const ColliderProxy* b = ColliderOf(manifold->getBody1(), point.m_index1);
            if (!a || !b) continue;
            const bool trigger = a->trigger || b->trigger;
            if (trigger && point.getDistance() > 0) continue;  // close by, not inside
            touching_.push_back({a->collider, b->collider, trigger,
                                 FromBullet((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f),
                                 FromBullet(point.m_normalWorldOnB), velocityOf(*b) - velocityOf(*a)});
        }
    }
}

// ---- queries -------------------------------------------------------------------------------

bool PhysicsWorld::Raycast(const Ray& ray, float maxDistance, int32_t layerMask, QueryTriggerInteraction triggers,
                           RaycastHit& hit) {
    if (!(maxDistance > 0)) return false;
    Sync(Physics::autoSyncTransforms);
    bullet_->dynamics.updateAabbs();
    const float length = std::min(maxDistance, kLongestRay);
    const btVector3 from = ToBullet(ray.origin);
    const btVector3 to = ToBullet(ray.GetPoint(length));
    const bool hitTriggers = triggers == QueryTriggerInteraction::UseGlobal ? Physics::queriesHitTriggers
                                                                             : triggers == QueryTriggerInteraction::Collide;
    LayerRayCallback callback(from, to, layerMask, hitTriggers);
    bullet_->dynamics.rayTest(from, to, callback);
    if (!callback.hasHit() || !callback.hitCollider) return false;
    hit.point = FromBullet(callback.m_hitPointWorld);
    hit.normal = FromBullet(callback.m_hitNormalWorld).normalized();
    hit.distance = callback.m_closestHitFraction * length;
    hit.collider = callback.hitCollider;
    return true;
}

}  // namespace engine
