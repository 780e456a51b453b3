/*
 * Drives trigger overlaps through whole scenes: a test builds objects with colliders, bodies and
 * ContactLog behaviours, then moves, stretches, disables or destroys them, steps the simulation
 * and compares the recorded lines exactly. Table-driven tests build a new World for each row, so
 * no overlap carries over to the next one, while the rest share the fixture's world within a test.
 * The logs are not emptied between checks, so a later expectation repeats the earlier lines, and a
 * doubled or out-of-order event fails it.
 */
#include <functional>

#include "tests/engine/physics/PhysicsTestSupport.h"

namespace enginetest {
namespace {

using namespace engine;
using Lines = std::vector<std::string>;

enum class TargetKind { Static, Kinematic, Dynamic };

// One row of the sweep: whether the moving trigger has a kinematic body, what its targets are, and
// whether either side should hear anything.
struct SweepCase {
    const char* name;
    bool sweeperHasBody;
    TargetKind targets;
    bool reported;
};

// The targets stand at x = -2, -0.5, 1 and 2.5. The box reaches 0.2 and a sphere 0.3 to each side,
// so a pair overlaps while the centres are less than 0.5 apart. With 1.5 between targets, the
// sweeper has left one before it meets the next, which is why the expected lines strictly
// alternate enter and exit.
TEST_F(PhysicsTest, SweptTriggerReportsEachTargetExactlyOnce) {
    const std::vector<SweepCase> cases = {
        {"kinematic trigger over static spheres", true, TargetKind::Static, true},
        {"kinematic trigger over kinematic spheres", true, TargetKind::Kinematic, true},
        {"kinematic trigger over resting dynamic spheres", true, TargetKind::Dynamic, true},
        {"static trigger over static spheres", false, TargetKind::Static, false},
    };
    for (const SweepCase& c : cases) {
        SCOPED_TRACE(c.name);
        World scene;
        // Places objects in this row's own scene, not in the fixture's world.
        auto make = [&scene](const std::string& name, Vector3 at) {
            GameObject* go = scene.CreateGameObject(name);
            go->transform().localPosition = at;
            return go;
        };
        GameObject* sweeper = make("Sweeper", {-4, 0, 0});
        if (c.sweeperHasBody) sweeper->AddComponent<Rigidbody>()->isKinematic = true;
        AddBox(sweeper, {0.4f, 2, 2}, true);
        auto* sweeperLog = sweeper->AddComponent<ContactLog>();

        std::vector<ContactLog*> targetLogs;
        Lines expectedSweeper;
        for (int i = 0; i < 4; ++i) {
            const std::string name = "Target" + std::to_string(i);
            GameObject* target = make(name, {-2.0f + 1.5f * i, 0, 0});
            // A static target is a collider without any Rigidbody, so in the last row neither side
            // has one and no event is expected.
            if (c.targets != TargetKind::Static) AddBody(target, c.targets == TargetKind::Kinematic, false);
            AddSphere(target, 0.3f);
            targetLogs.push_back(target->AddComponent<ContactLog>());
            expectedSweeper.push_back("trigger enter " + name);
            expectedSweeper.push_back("trigger exit " + name);
        }
        // Sweep at 6 units per second, frame by frame, well past the last target.
        for (int frame = 0; frame < 90; ++frame) {
            // Ninety moves of 0.1 take x from -4 to about 5, and the last sphere is already left
            // behind at x = 3.
            sweeper->transform().localPosition.x += 0.1f;
            scene.Tick(1 / 60.f);
        }
        EXPECT_EQ(sweeperLog->lines, c.reported ? expectedSweeper : Lines{});
        // Each target hears about the sweeper alone and exactly once, never about a neighbouring
        // target.
        for (ContactLog* log : targetLogs) {
            EXPECT_EQ(log->lines, c.reported ? (Lines{"trigger enter Sweeper", "trigger exit Sweeper"}) : Lines{});
        }
    }
}

// The trigger collider sits on the child while the body sits on the parent, so one overlap has to
// be delivered to three objects: the collider's own, the one holding its body, and the item on the
// other side.
TEST_F(PhysicsTest, TriggerCallbacksReachEnabledBehavioursOfBothObjectsAndTheBodyObject) {
    GameObject* mouth = Make("Mouth", {0, 0, 0});
    AddBody(mouth, true);
    auto* mouthLog = mouth->AddComponent<ContactLog>();
    GameObject* tongue = Make("Tongue", {0, 0, 1}, mouth);
    // At z = 1 with depth 2 the box covers z = 0..2, so the item at 1.5 with radius 0.25 starts
    // out fully inside.
    AddBox(tongue, {1, 1, 2}, true);
    auto* tongueLog = tongue->AddComponent<ContactLog>();

    GameObject* item = Make("Item", {0, 0, 1.5f});
    AddSphere(item, 0.25f);
    auto* itemLog = item->AddComponent<ContactLog>();
    auto* mutedLog = item->AddComponent<ContactLog>();
    // The enabled log on the same object proves that the event arrived there, so silence here can
    // only come from being disabled.
    mutedLog->SetEnabled(false);

    // Three frames of lasting overlap must still give a single enter line.
    Frames(3);
    EXPECT_EQ(tongueLog->lines, Lines{"trigger enter Item"});
    EXPECT_EQ(mouthLog->lines, Lines{"trigger enter Item"});
    // The item is told the name of the collider's object, not that of the body's object above it.
    EXPECT_EQ(itemLog->lines, Lines{"trigger enter Tongue"});
    EXPECT_TRUE(mutedLog->lines.empty());
}

// Both colliders are triggers here, and the moving one has continuous detection. The target's box
// covers z = 5.5..6.5 and the sphere has radius 0.2, so they overlap while the body is between
// about 5.3 and 6.7.
TEST_F(PhysicsTest, AThrownBodyWithATriggerFliesThroughATriggerTargetAndIsReported) {
    GameObject* target = Make("Target", {0, 0, 6});
    AddBox(target, {2, 2, 1}, true);
    auto* targetLog = target->AddComponent<ContactLog>();
    GameObject* thrown = Make("Throw", {0, 0, 0});
    Rigidbody* body = AddBody(thrown, false, false);
    body->collisionDetectionMode = CollisionDetectionMode::ContinuousDynamic;
    AddSphere(thrown, 0.2f, true);
    auto* thrownLog = thrown->AddComponent<ContactLog>();
    // VelocityChange ignores mass, so the body starts at 10 units per second along z.
    body->AddForce({0, 0, 10}, ForceMode::VelocityChange);

    Frames(60);
    EXPECT_EQ(targetLog->lines, (Lines{"trigger enter Throw", "trigger exit Throw"}));
    EXPECT_EQ(thrownLog->lines, (Lines{"trigger enter Target", "trigger exit Target"}));
    EXPECT_NEAR(body->velocity().z, 10, 1e-4f);  // triggers never push
    // Beyond 6.7 the sphere is clear of the target, so by z = 8 the exit must have been reported
    // too.
    EXPECT_GT(thrown->transform().position().z, 8);
}

// Says whether the collider sits on the object whose scale changes or on a child that gets the
// scale through its parent.
enum class Placement { OnScaledObject, BelowScaledObject };

struct StretchCase {
    const char* name;
    std::function<void(GameObject*)> addVolume;  // a volume reaching over z = 0..1 unscaled
    Placement placement;
};

// Only the scale changes, never a position. The item occupies z = 4.9..5.1, out of reach of a
// volume ending at z = 1 but inside one stretched sevenfold to z = 7.
TEST_F(PhysicsTest, AStretchedTriggerCatchesWhatItNowCovers) {
    const auto box = [](GameObject* go) { AddBox(go, {1, 1, 1}, true)->center = {0, 0, 0.5f}; };
    // Scaling the centre alone would not do: it moves to 3.5, and an unchanged radius of 0.5 would
    // reach only 4, short of the item at 4.9. The radius has to grow as well.
    const auto sphere = [](GameObject* go) { AddSphere(go, 0.5f, true)->center = {0, 0, 0.5f}; };
    const auto capsule = [](GameObject* go) {
        auto* c = go->AddComponent<CapsuleCollider>();
        c->isTrigger = true;
        // Direction 2 lays the capsule along z. Its height includes the round ends, so height 1
        // around centre 0.5 spans z = 0..1.
        c->direction = 2;
        c->radius = 0.25f;
        c->height = 1;
        c->center = {0, 0, 0.5f};
    };
    const std::vector<StretchCase> cases = {
        {"box on the scaled object", box, Placement::OnScaledObject},
        {"box below the scaled object", box, Placement::BelowScaledObject},
        {"sphere on the scaled object", sphere, Placement::OnScaledObject},
        {"capsule along z below the scaled object", capsule, Placement::BelowScaledObject},
    };
    for (const StretchCase& c : cases) {
        SCOPED_TRACE(c.name);
        World scene;
        GameObject* mouth = scene.CreateGameObject("Mouth");
        mouth->AddComponent<Rigidbody>()->isKinematic = true;
        GameObject* tongue = scene.CreateGameObject("Tongue", &mouth->transform());
        GameObject* holder = c.placement == Placement::OnScaledObject
                                 ? tongue
                                 : scene.CreateGameObject("Volume", &tongue->transform());
        c.addVolume(holder);
        GameObject* item = scene.CreateGameObject("Item");
        item->transform().localPosition = {0, 0, 5};
        AddSphere(item, 0.1f);
        auto* itemLog = item->AddComponent<ContactLog>();
        // Events carry the name of the object holding the collider, which is Tongue or Volume
        // depending on the placement.
        const std::string volumeName = holder->name;
        // One tick as long as one fixed step, so a change of scale has to be noticed by the very
        // next step.
        auto step = [&scene] { scene.Tick(Time::fixedDeltaTime); };

        step();
        EXPECT_TRUE(itemLog->lines.empty());
        tongue->transform().localScale.z = 7;
        step();
        EXPECT_EQ(itemLog->lines, Lines{"trigger enter " + volumeName});
        // Shrinking back pulls the volume off the item, which must count as an exit although
        // nothing moved.
        tongue->transform().localScale.z = 1;
        step();
        EXPECT_EQ(itemLog->lines, (Lines{"trigger enter " + volumeName, "trigger exit " + volumeName}));
    }
}

struct LeaveCase {
    const char* name;
    std::function<void(World&, GameObject* target, Collider* collider)> leave;
    std::function<void(GameObject* target, Collider* collider)> comeBack;  // null when it cannot
    Lines targetHears;  // what the target's own behaviours get, enter included
};

// However the target goes away, the zone must hear one exit. What the target hears depends on what
// is left of it: its log still gets the exit when only the collider is disabled, but not when the
// whole object is inactive or the collider is destroyed.
TEST_F(PhysicsTest, AColliderLeavingWhileInsideEndsItsOverlapOnce) {
    const std::vector<LeaveCase> cases = {
        {"collider disabled", [](World&, GameObject*, Collider* c) { c->SetEnabled(false); },
         [](GameObject*, Collider* c) { c->SetEnabled(true); }, {"trigger enter Zone", "trigger exit Zone"}},
        {"object deactivated", [](World&, GameObject* go, Collider*) { go->SetActive(false); },
         [](GameObject* go, Collider*) { go->SetActive(true); }, {"trigger enter Zone"}},
        {"object destroyed at the end of the frame", [](World& w, GameObject* go, Collider*) { w.Destroy(go); },
         nullptr, {}},
        {"collider destroyed at once", [](World& w, GameObject*, Collider* c) { w.DestroyImmediate(c); }, nullptr,
         {"trigger enter Zone"}},
    };
    for (const LeaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        World scene;
        GameObject* zone = scene.CreateGameObject("Zone");
        zone->AddComponent<Rigidbody>()->isKinematic = true;
        AddBox(zone, {4, 4, 4}, true);
        auto* zoneLog = zone->AddComponent<ContactLog>();
        GameObject* target = scene.CreateGameObject("Target");
        Collider* collider = AddSphere(target, 0.5f);
        auto* targetLog = target->AddComponent<ContactLog>();
        // Some rows destroy the target, so the log is reached through a Ref that can turn null
        // instead of the raw pointer.
        const Ref<ContactLog> targetLogRef(targetLog);
        auto steps = [&scene](int n) {
            for (int i = 0; i < n; ++i) scene.Tick(Time::fixedDeltaTime);
        };

        steps(2);
        ASSERT_EQ(zoneLog->lines, Lines{"trigger enter Target"});
        c.leave(scene, target, collider);
        // Three steps rather than one, so that an exit repeated on later steps would show up.
        steps(3);
        EXPECT_EQ(zoneLog->lines, (Lines{"trigger enter Target", "trigger exit Target"}));
        // Skipped when the log went away with its object. That is why the destroyed row can list
        // no lines, although an enter had been recorded.
        if (ContactLog* log = targetLogRef.get()) {
            EXPECT_EQ(log->lines, c.targetHears);
        }
        if (!c.comeBack) continue;
        // Coming back inside the zone starts a new overlap, so a second enter is due.
        c.comeBack(target, collider);
        steps(2);
        EXPECT_EQ(zoneLog->lines, (Lines{"trigger enter Target", "trigger exit Target", "trigger enter Target"}));
    }
}

// Tears the other side down from inside its own enter callback.
class Eater : public ContactLog {
public:
    void OnTriggerEnter(Collider& other) override {
        // Recording comes first because the line needs the other object's name, and that object is
        // gone after the next statement.
        ContactLog::OnTriggerEnter(other);
        world()->DestroyImmediate(&other.gameObject());
    }
};

// All three items lie inside the box from the start, so the later pairs are still to be reported
// when the first item is destroyed. Each exit must directly follow its own enter, even though the
// item it names has just been torn down.
TEST_F(PhysicsTest, DestroyingTheOtherSideInsideACallbackLeavesNoStaleCalls) {
    GameObject* mouth = Make("Mouth", {0, 0, 0});
    AddBody(mouth, true);
    AddBox(mouth, {4, 4, 4}, true);
    auto* eater = mouth->AddComponent<Eater>();
    for (int i = 0; i < 3; ++i) {
        GameObject* item = Make("Item" + std::to_string(i), {-1.0f + i, 0, 0});
        AddSphere(item, 0.2f);
        item->AddComponent<ContactLog>();
    }
    Steps(3);
    EXPECT_EQ(eater->lines, (Lines{"trigger enter Item0", "trigger exit Item0", "trigger enter Item1",
                                   "trigger exit Item1", "trigger enter Item2", "trigger exit Item2"}));
    EXPECT_EQ(world.Find("Item1"), nullptr);
}

// Both objects stay at the origin throughout, so only the layer setting can start or end the
// overlap.
TEST_F(PhysicsTest, IgnoredLayersNeverOverlapUntilTheyCollideAgain) {
    LayerMask::SetLayerName(8, "Tongue");
    LayerMask::SetLayerName(9, "Food");
    Physics::IgnoreLayerCollision(8, 9);
    GameObject* tongue = Make("Tongue", {0, 0, 0});
    tongue->layer = 8;
    AddBody(tongue, true);
    AddBox(tongue, {2, 2, 2}, true);
    auto* tongueLog = tongue->AddComponent<ContactLog>();
    GameObject* food = Make("Food", {0, 0, 0});
    food->layer = 9;
    AddSphere(food, 0.5f);

    Steps(3);
    EXPECT_TRUE(tongueLog->lines.empty());
    // Passing false lifts the rule, and the pair that was already overlapping is reported on the
    // next step as a fresh enter.
    Physics::IgnoreLayerCollision(8, 9, false);
    Steps(1);
    EXPECT_EQ(tongueLog->lines, Lines{"trigger enter Food"});
    // The layers are given in the other order here: the rule holds for the pair both ways, and
    // setting it during an overlap ends that overlap with an exit.
    Physics::IgnoreLayerCollision(9, 8);
    Steps(1);
    EXPECT_EQ(tongueLog->lines, (Lines{"trigger enter Food", "trigger exit Food"}));
}

}  // namespace
}  // namespace enginetest
