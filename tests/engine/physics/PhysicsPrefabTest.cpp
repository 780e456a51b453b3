/*
 * Fills physics components from JSON as prefab files do, instantiates the prefab in the test world
 * and checks both the copied fields and their effect in the simulation. A second test gives
 * colliders and bodies unusable values and expects a log message and a working substitute.
 * ReadFields is the way in: it passes a JSON reader through the component's VisitFields and
 * collects what the reader complains about.
 */
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/reflect/JsonFieldReader.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

namespace enginetest {
namespace {

using namespace engine;
using Lines = std::vector<std::string>;

// Reads a component's fields the way prefab files set them; returns the errors.
std::vector<std::string> ReadFields(Component& component, const nlohmann::json& fields) {
    std::vector<std::string> errors;
    // The callback writes to the local errors vector by reference, so the reader must not outlive
    // this call.
    JsonFieldReader reader(fields, "prefab", [&errors](const std::string& path, const std::string& message) {
        errors.push_back(path + ": " + message);
    });
    component.VisitFields(reader);
    // Has to follow the visit, since a member counts as unknown only once the component's fields
    // have had their chance to claim it.
    reader.ReportUnknownMembers();
    return errors;
}

TEST_F(PhysicsTest, BodiesAndCollidersAreSetUpFromPrefabFields) {
    World templates(World::Kind::Templates);
    GameObject* prefab = templates.CreateGameObject("Tongue");
    Component* body = prefab->AddComponent("Rigidbody");
    Component* box = prefab->AddComponent("BoxCollider");
    Component* capsule = prefab->AddComponent("CapsuleCollider");
    ASSERT_TRUE(body && box && capsule);
    // In the constraints, 112 is 16 + 32 + 64 and must come out as FreezeRotation in the copy.
    EXPECT_TRUE(ReadFields(*body, {{"isKinematic", true},
                                   {"useGravity", false},
                                   {"mass", 3},
                                   {"drag", 0.5},
                                   {"interpolation", "Interpolate"},
                                   {"collisionDetectionMode", "ContinuousSpeculative"},
                                   {"constraints", 112}})
                    .empty());
    // Centre 2 and length 4 make the box reach from z = 0 to 4, so it covers the item's sphere,
    // which spans 3.3 to 3.7.
    EXPECT_TRUE(ReadFields(*box, {{"isTrigger", true}, {"center", {0, 0, 2}}, {"size", {1, 1, 4}}}).empty());
    EXPECT_TRUE(ReadFields(*capsule, {{"enabled", false}, {"radius", 0.2}, {"height", 3}, {"direction", 2}}).empty());

    // Another World has been created since the fixture's own, so that one is made active before
    // its scene is built.
    world.MakeActive();
    GameObject* item = Make("Item", {0, 0, 3.5f});
    AddSphere(item, 0.2f);
    auto* itemLog = item->AddComponent<ContactLog>();
    GameObject* tongue = world.Instantiate(*prefab);
    auto* copy = tongue->GetComponent<Rigidbody>();
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->isKinematic);
    EXPECT_FALSE(copy->useGravity);
    EXPECT_EQ(copy->mass, 3);
    EXPECT_EQ(copy->interpolation, RigidbodyInterpolation::Interpolate);
    EXPECT_EQ(copy->collisionDetectionMode, CollisionDetectionMode::ContinuousSpeculative);
    EXPECT_EQ(copy->constraints, RigidbodyConstraints::FreezeRotation);
    EXPECT_FALSE(tongue->GetComponent<CapsuleCollider>()->enabled());
    EXPECT_EQ(tongue->GetComponent<CapsuleCollider>()->direction, 2);

    Steps(2);
    // One line after two steps: the overlap is reported when it begins and not again while it
    // lasts. The item has no body; the tongue's is enough for the event.
    EXPECT_EQ(itemLog->lines, Lines{"trigger enter Tongue"});
    EXPECT_EQ(tongue->transform().position(), Vector3::zero());  // kinematic: stays where it is put
}

TEST_F(PhysicsTest, UnusableColliderSettingsAreReportedAndReplaced) {
    LogCapture log;
    GameObject* pole = Make("Pole", {0, 0, 0});
    auto* capsule = pole->AddComponent<CapsuleCollider>();
    EXPECT_FALSE(log.Contains("CapsuleCollider on 'Pole': direction 5 is not 0, 1 or 2; using 1 (y)"));
    // The collider is off while its fields change, and switching it on again makes it take up the
    // new values and report the bad one.
    capsule->SetEnabled(false);
    capsule->direction = 5;
    capsule->height = 4;
    capsule->SetEnabled(true);
    EXPECT_TRUE(log.Contains("CapsuleCollider on 'Pole': direction 5 is not 0, 1 or 2; using 1 (y)"));
    // Standing along y, it reaches up to y = 2.
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 10, 0}, {0, -1, 0}), 20, Physics::AllLayers, hit));
    // Height 4 around y = 0 puts the top at 2. Lying along x or z, the capsule would reach only
    // its radius above the centre.
    EXPECT_NEAR(hit.point.y, 2, 1e-3f);

    GameObject* ball = Make("Ball", {0, 5, 5});
    Rigidbody* body = AddBody(ball, false);
    body->mass = 0;
    AddSphere(ball, 0.5f);
    Steps(1);
    // The text must match to the last digit, including the six decimals of the mass.
    EXPECT_TRUE(log.Contains("Rigidbody on 'Ball': mass 0.000000 is not positive; using a tiny mass"));
    EXPECT_LT(ball->transform().position().y, 5);  // it still falls
}

}  // namespace
}  // namespace enginetest
