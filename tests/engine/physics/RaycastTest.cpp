/*
 * Casts rays into small scenes and checks which collider they report, where, and when a moved
 * collider becomes visible to them. RaycastTest lays out a row of objects for every test of its
 * own, while the sync test starts from the bare PhysicsTest and builds one target per case. The
 * cases sit in tables, and SCOPED_TRACE adds a case's name to any failure.
 */
#include <functional>

#include "tests/engine/physics/PhysicsTestSupport.h"

namespace enginetest {
namespace {

using namespace engine;

constexpr int kBackgroundLayer = 8;

// Along the ray from (0, 1, -10) towards +z: a trigger wall, a pillar on "Ignore Raycast", a crate
// on "BG" and a dynamic body's collider on a child object, over a floor.
class RaycastTest : public PhysicsTest {
protected:
    void SetUp() override {
        // TearDown resets the layer names after each test, so the name is set anew here; the masks
        // built from "BG" depend on it.
        LayerMask::SetLayerName(kBackgroundLayer, "BG");
        MakeFloor();
        // Sizes are full extents, so along the ray the front faces lie at z = 1.5 for the wall,
        // 2.5 for the pillar, 4.5 for the crate and 7.5 for the wheel. These are the hit points
        // the cases expect.
        AddBox(Make("TriggerWall", {0, 1, 2}), {4, 4, 1}, true);
        GameObject* pillar = Make("Pillar", {0, 1, 3});
        pillar->layer = LayerMask::NameToLayer("Ignore Raycast");
        AddBox(pillar, {1, 4, 1});
        GameObject* crate = Make("Crate", {0, 1, 5});
        crate->layer = kBackgroundLayer;
        AddBox(crate, {1, 1, 1});
        // Created without gravity, so the cart stays at its height however many steps run.
        body = AddBody(Make("Cart", {0, 1, 8}), false, false);
        AddSphere(Make("Wheel", {0, 0, 0}, &body->gameObject()), 0.5f);
    }

    Rigidbody* body = nullptr;
};

// When expectedObject is null, point and normal are not looked at and stay empty.
struct RayCase {
    const char* name;
    Ray ray;
    float maxDistance;
    int32_t layerMask;
    QueryTriggerInteraction triggers;
    const char* expectedObject;  // null: no hit
    Vector3 point;
    Vector3 normal;
};

TEST_F(RaycastTest, RaysHitTheNearestColliderTheirMaskAndTriggerSettingAllow) {
    // Starting at z = -10, the ray meets the trigger wall after 11.5 units, which is why a length
    // of 11 ends before anything.
    const Ray along({0, 1, -10}, {0, 0, 1});
    // Leaves out "Ignore Raycast", so a ray with this mask passes the pillar at 2.5 and finds the
    // crate at 4.5.
    const int32_t defaultAndBg = LayerMask::GetMask({"Default", "BG"});
    const std::vector<RayCase> cases = {
        {"straight down onto the floor", Ray({2, 5, 3}, {0, -1, 0}), 100, Physics::DefaultRaycastLayers,
         QueryTriggerInteraction::Ignore, "Floor", {2, 0, 3}, {0, 1, 0}},
        {"triggers are skipped when ignored", along, 100, defaultAndBg, QueryTriggerInteraction::Ignore, "Crate",
         {0, 1, 4.5f}, {0, 0, -1}},
        {"triggers count when asked", along, 100, defaultAndBg, QueryTriggerInteraction::Collide, "TriggerWall",
         {0, 1, 1.5f}, {0, 0, -1}},
        {"the global setting counts triggers by default", along, 100, defaultAndBg, QueryTriggerInteraction::UseGlobal,
         "TriggerWall", {0, 1, 1.5f}, {0, 0, -1}},
        {"every layer includes Ignore Raycast", along, 100, Physics::AllLayers, QueryTriggerInteraction::Ignore,
         "Pillar", {0, 1, 2.5f}, {0, 0, -1}},
        {"a mask without BG reaches the body's collider", along, 100, LayerMask::GetMask({"Default"}),
         QueryTriggerInteraction::Ignore, "Wheel", {0, 1, 7.5f}, {0, 0, -1}},
        {"a short ray ends before anything", along, 11, Physics::AllLayers, QueryTriggerInteraction::Collide, nullptr,
         {}, {}},
        {"an empty mask hits nothing", along, 100, 0, QueryTriggerInteraction::Collide, nullptr, {}, {}},
    };
    for (const RayCase& c : cases) {
        SCOPED_TRACE(c.name);
        RaycastHit hit;
        const bool hitSomething = Physics::Raycast(c.ray, c.maxDistance, c.layerMask, hit, c.triggers);
        // The overload that returns no details must agree with the one that does.
        EXPECT_EQ(Physics::Raycast(c.ray, c.maxDistance, c.layerMask, c.triggers), hitSomething);
        if (!c.expectedObject) {
            EXPECT_FALSE(hitSomething);
            continue;
        }
        // Fatal checks, because the lines below use the collider.
        ASSERT_TRUE(hitSomething);
        ASSERT_NE(hit.collider, nullptr);
        EXPECT_EQ(hit.collider->gameObject().name, c.expectedObject);
        EXPECT_NEAR(Vector3::Distance(hit.point, c.point), 0, 1e-3f);
        EXPECT_NEAR(Vector3::Distance(hit.normal, c.normal), 0, 1e-3f);
        EXPECT_NEAR(hit.distance, Vector3::Distance(c.ray.origin, c.point), 1e-3f);
    }
}

TEST_F(RaycastTest, AHitOnABodysColliderNamesTheBody) {
    RaycastHit hit;
    // Comes from behind the row, where the wheel is the first thing in the way, so all layers can
    // be left on.
    ASSERT_TRUE(Physics::Raycast(Ray({0, 1, 20}, {0, 0, -1}), 100, Physics::AllLayers, hit));
    EXPECT_EQ(hit.collider->gameObject().name, "Wheel");
    // The collider sits on the child "Wheel", but body and transform are those of the parent
    // "Cart".
    EXPECT_EQ(hit.rigidbody(), body);
    EXPECT_EQ(hit.transform(), &body->transform());
}

struct SyncCase {
    const char* name;
    bool autoSync;
    std::function<void(World&)> between;  // what happens between the move and the ray
    bool seesTheMove;
};

TEST_F(PhysicsTest, MovedCollidersReachRaysAsTheSyncSettingSays) {
    const std::vector<SyncCase> cases = {
        {"automatic sync", true, nullptr, true},
        {"no automatic sync", false, nullptr, false},
        {"no automatic sync, then a step", false, [](World& w) { w.Tick(Time::fixedDeltaTime); }, true},
        {"no automatic sync, then an explicit sync", false, [](World&) { Physics::SyncTransforms(); }, true},
    };
    for (const SyncCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* target = Make("Target", {0, 0, 0});
        AddBox(target, {1, 1, 1});
        // Gives the box a step at the origin first, so that the case tests a moved collider and
        // not a new one.
        Steps(1);
        Physics::autoSyncTransforms = c.autoSync;
        target->transform().localPosition = {10, 0, 0};
        if (c.between) c.between(world);
        const Ray down({10, 5, 0}, {0, -1, 0});
        // The ray runs down at x = 10. It misses the box where it was, from -0.5 to 0.5, and meets
        // it only if the move has reached the physics scene.
        EXPECT_EQ(Physics::Raycast(down, 10), c.seesTheMove);
        // A target left at x = 10 would be hit by the rays of later cases, including the one that
        // expects a miss.
        world.DestroyImmediate(target);
        Physics::autoSyncTransforms = true;
    }
}

}  // namespace
}  // namespace enginetest
