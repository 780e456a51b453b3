/*
 * Checks how circular and straight rails count their slots, work out their speed, place the items
 * and carry them along in game time. MakeRail fills in a rail before it wakes, Setup turns a speed
 * factor into a speed, and Apply places the items without waiting for a step. After that the
 * physics steps move them. Expected positions are worked out by hand from slot spacing, speed and
 * elapsed time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "game/creature/CircularRail.h"
#include "game/creature/LineRail.h"
#include "tests/game/creature/EatableFactory.h"
#include "tests/support/ExpectVector.h"

using namespace engine;
using game::CircularRail;
using game::Eatable;
using game::LineRail;
using gametest::MakeRailEatable;

namespace {

class RailTest : public ::testing::Test {
protected:
    template <class R, class Fill>
    R* MakeRail(Fill fill) {
        GameObject* go = world.CreateGameObject("Rail");
        // The rail is filled while inactive because it works out values such as elemMax on waking;
        // a deltaAngle set later would come too late.
        go->SetActive(false);
        R* rail = go->AddComponent<R>();
        fill(*rail);
        go->SetActive(true);
        return rail;
    }

    // One physics step of 0.02 s of game time.
    void Step() { world.Tick(Time::fixedDeltaTime); }

    World world;
};

TEST_F(RailTest, CircleSlotCountFollowsTheSlotAngle) {
    struct Case {
        float deltaAngle;
        int slots;
    };
    // Only whole slots count: 360 / 50 is 7.2, which gives 7.
    for (const Case& c : {Case{45, 8}, Case{50, 7}, Case{120, 3}, Case{360, 1}}) {
        auto* rail = MakeRail<CircularRail>([&](CircularRail& r) { r.deltaAngle = c.deltaAngle; });
        EXPECT_EQ(rail->elemMax, c.slots) << c.deltaAngle;
    }
}

TEST_F(RailTest, ReferenceSpeedIsOneLapPerReferenceDuration) {
    auto* circle = MakeRail<CircularRail>([](CircularRail& r) { r.deltaAngle = 45; });
    auto* line = MakeRail<LineRail>([](LineRail& r) { r.lenght = 6; });
    circle->Setup(2);
    line->Setup(2);
    EXPECT_FLOAT_EQ(circle->speed, 2);  // no reference lap: speedMult units per second
    EXPECT_FLOAT_EQ(line->speed, 2);

    circle->refDuration = 4;
    line->refDuration = 3;
    // The circle's lap is 360 degrees: 360 / 4 * -0.5 = -45 degrees per second. The line's is its
    // length: 6 / 3 * 1.5 = 3 units per second. A negative factor reverses the direction.
    circle->Setup(-0.5f);
    line->Setup(1.5f);
    EXPECT_FLOAT_EQ(circle->speed, -45);
    EXPECT_FLOAT_EQ(line->speed, 3);
}

TEST_F(RailTest, CircleLaysItemsOutFacingOutwards) {
    auto* rail = MakeRail<CircularRail>([](CircularRail& r) {
        r.radius = 2;
        r.initDelta = 90;
        r.deltaAngle = 45;
    });
    Eatable* first = MakeRailEatable(world, *rail, 0);
    // Slot 2 is used while slot 1 stays empty, so the angle must come from the slot number and not
    // from the count of items: 90 + 2 * 45 = 180 degrees.
    Eatable* third = MakeRailEatable(world, *rail, 2);
    rail->Apply();

    ExpectNear(first->transform().localPosition, {0, 0, 2});   // 90 degrees
    ExpectNear(third->transform().localPosition, {-2, 0, 0});  // 180 degrees
    ExpectNear(third->transform().forward(), {-1, 0, 0});
    ExpectNear(third->transform().up(), {0, 1, 0});
}

TEST_F(RailTest, CircleTurnsAtItsSpeedInGameTime) {
    auto* rail = MakeRail<CircularRail>([](CircularRail& r) {
        r.deltaAngle = 45;
        r.refDuration = 4;  // 90 degrees per second
    });
    rail->Setup(1);
    Time::timeScale = 0.5f;
    // Ten ticks of 0.04 s at half speed are 0.2 s of game time, and 90 degrees per second makes
    // that 18 degrees.
    for (int i = 0; i < 10; ++i) world.Tick(0.04f);  // 0.2 s of game time
    EXPECT_NEAR(rail->currentAngleDeg, 18, 1e-3f);
    ExpectNear(rail->transform().localRotation * Vector3::forward(), Quaternion::Euler(0, 18, 0) * Vector3::forward());
}

TEST_F(RailTest, CircleFollowingATargetTurnsAgainstItsHeading) {
    GameObject* target = world.CreateGameObject("Target");
    target->transform().SetEulerAngles({0, 30, 0});
    auto* rail = MakeRail<CircularRail>([&](CircularRail& r) {
        r.deltaAngle = 45;
        r.followTargetRotation.Reset(&target->transform());
    });
    rail->Setup(100);  // ignored while following
    Step();
    // The rail takes the opposite of the target's yaw as its angle. It is set, not added up: a
    // target at 75 degrees later gives -75, not -105.
    EXPECT_NEAR(rail->currentAngleDeg, -30, 1e-3f);
    ExpectNear(rail->transform().forward(), Quaternion::Euler(0, -30, 0) * Vector3::forward());
    target->transform().SetEulerAngles({0, 75, 0});
    Step();
    EXPECT_NEAR(rail->currentAngleDeg, -75, 1e-3f);
}

TEST_F(RailTest, LineRunsBackAndForthAndMirrorsWhenReversed) {
    auto* rail = MakeRail<LineRail>([](LineRail& r) { r.lenght = 4; });
    struct Case {
        float v, forward, backward;
    };
    // The pattern repeats every 8 units, there and back over a length of 4. For v = 5 the point
    // has turned at 4 and come back one, to 3; reversed, it is 4 - 3 = 1. A negative v folds over
    // as well, so -1 gives 1.
    const std::vector<Case> cases = {{0, 0, 4}, {1, 1, 3}, {4, 4, 0}, {5, 3, 1}, {8, 0, 4}, {9, 1, 3}, {-1, 1, 3}};
    rail->speed = 1;
    for (const Case& c : cases) EXPECT_NEAR(rail->X(c.v), c.forward, 1e-5f) << c.v;
    rail->speed = -1;
    for (const Case& c : cases) EXPECT_NEAR(rail->X(c.v), c.backward, 1e-5f) << c.v;
    // A rail without length must give the fixed position 0, whatever v is.
    rail->lenght = 0;
    EXPECT_EQ(rail->X(3), 0);
}

TEST_F(RailTest, LineItemsRideTheCurveAndLeanAlongIt) {
    auto* rail = MakeRail<LineRail>([](LineRail& r) {
        r.lenght = 10;
        // The curve is read by the fraction of the length, not by distance: at x = 2 of 10 the
        // fraction is 0.2 and the height 2.
        r.yCurve = AnimationCurve::Linear(0, 0, 1, 10);  // a 45 degree slope
        r.elemDeltaX = 2;
        r.refDuration = 10;  // one unit per second
    });
    rail->transform().SetPosition({0, 0, 5});
    rail->Setup(1);
    Eatable* first = MakeRailEatable(world, *rail, 0);
    Eatable* second = MakeRailEatable(world, *rail, 1);
    // Only the lean is switched off; the item still follows the curve's height, as the position
    // checks show.
    second->alignToRail = false;
    rail->Apply();
    ExpectNear(first->transform().position(), {0, 0, 5});
    ExpectNear(second->transform().position(), {2, 2, 5});

    for (int i = 0; i < 50; ++i) Step();  // one second
    // Fifty steps of 0.02 s at one unit per second move both items 1 along x, and the slope lifts
    // them by the same amount.
    ExpectNear(first->transform().position(), {1, 1, 5});
    ExpectNear(second->transform().position(), {3, 3, 5});
    // Up is forward x slope direction: the item leans back against the climb.
    const float s = std::sqrt(0.5f);
    ExpectNear(first->transform().up(), {-s, s, 0});
    ExpectNear(first->transform().forward(), {0, 0, 1});
    ExpectNear(second->transform().up(), {0, 1, 0});
}

TEST_F(RailTest, ReversedLineStartsFromTheFarEnd) {
    auto* rail = MakeRail<LineRail>([](LineRail& r) { r.lenght = 6; });
    rail->Setup(-1);
    Eatable* item = MakeRailEatable(world, *rail, 0);
    rail->Apply();
    // Slot 0 starts at 6 - 0 = 6. After one second at one unit per second it has come back to 5.
    ExpectNear(item->transform().position(), {6, 0, 0});
    for (int i = 0; i < 50; ++i) Step();
    ExpectNear(item->transform().position(), {5, 0, 0});
}

}  // namespace
