/*
 * Checks the names of layers, the table of layer pairs that ignore each other, and that moving
 * bodies obey that table. Names and table are shared by the whole process, so these tests lean on
 * PhysicsTest::TearDown, which resets both after each test.
 */
#include "tests/engine/physics/PhysicsTestSupport.h"

#include "engine/core/Log.h"

namespace enginetest {
namespace {

using namespace engine;

TEST_F(PhysicsTest, LayersHaveTheDefaultNamesAndTakeTheGamesOwn) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("TransparentFX"), 1);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("Water"), 4);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("BG"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    EXPECT_EQ(LayerMask::LayerToName(5), "UI");
    // Layer 3 has no default name and 32 lies past the last layer; both give an empty string.
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    EXPECT_EQ(LayerMask::LayerToName(32), "");

    LayerMask::SetLayerName(9, "BG");
    EXPECT_EQ(LayerMask::NameToLayer("BG"), 9);
    EXPECT_EQ(LayerMask::GetMask({"Default", "BG"}), (1 << 0) | (1 << 9));
    // A name that belongs to no layer adds no bit, so only the bit of UI is left.
    EXPECT_EQ(LayerMask::GetMask(std::vector<std::string>{"UI", "Nowhere"}), 1 << 5);

    LogCapture log;
    LayerMask::SetLayerName(40, "Far");
    EXPECT_TRUE(log.Contains("LayerMask.SetLayerName: layer 40 is outside 0..31"));
}

TEST_F(PhysicsTest, TheLayerMatrixIsSymmetricAndChecksItsLayers) {
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 7));
    Physics::IgnoreLayerCollision(3, 7);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(3, 7));
    // Setting the pair one way round must show the other way round too, and below it is cleared in
    // swapped order.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(7, 3));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 3));
    Physics::IgnoreLayerCollision(7, 3, false);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 7));

    LogCapture log;
    Physics::IgnoreLayerCollision(3, 32);
    EXPECT_TRUE(log.Contains("Physics.IgnoreLayerCollision: layers 3 and 32 must be within 0..31"));
}

TEST_F(PhysicsTest, BodiesOnIgnoredLayersPassThroughEachOther) {
    GameObject* floor = MakeFloor();
    floor->layer = 9;
    GameObject* ball = Make("Ball", {0, 1, 0});
    ball->layer = 8;
    AddBody(ball, false);
    AddSphere(ball, 0.5f);
    auto* log = ball->AddComponent<ContactLog>();
    Frames(180);
    EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.02f);
    // The ball has to be asleep here, or the next part would not show that a change of the table
    // reaches sleeping bodies.
    ASSERT_TRUE(ball->GetComponent<Rigidbody>()->IsSleeping());

    // Even a ball asleep on the floor drops through once their layers ignore each other.
    Physics::IgnoreLayerCollision(8, 9);
    // One second of free fall covers about 4.9 units, far more than the 1.5 needed to get from 0.5
    // to below -1.
    Frames(60);
    EXPECT_LT(ball->transform().position().y, -1);
    EXPECT_EQ(log->lines, (std::vector<std::string>{"collision enter Floor", "collision exit Floor"}));
}

}  // namespace
}  // namespace enginetest
