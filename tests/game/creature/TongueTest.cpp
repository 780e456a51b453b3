/*
 * Checks how the tongue moves, catches and looks. Press sends it out in slow motion and Release
 * turns it back at normal speed; the tests step frames in between and compare length, item
 * positions and colours. The length follows real time, while the sideways pull on caught items and
 * the cycling fire colour follow game time, so only these two carry the factor timeScale in their
 * expected values, and only while the tongue is in slow motion.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "tests/game/scenario/PlayFixture.h"

namespace {

using game::Eatable;
using game::EatableType;

class TongueTest : public scenario::PlayFixture {
protected:
    Eatable* Item(size_t zoneIdx, EatableType type, size_t nth = 0) const {
        for (Eatable* e : ItemsOf(zoneIdx)) {
            // nth-- runs only on items of the right type, so nth = 1 skips one match and returns
            // the second. With too few matches the result is null.
            if (e->Type == type && nth-- == 0) return e;
        }
        return nullptr;
    }
    // The two items of the row that lie off the tongue's axis.
    Eatable* SideItem() const {
        // Only the item on the positive side is returned, so its x is its distance from the axis
        // and shrinks as it is drawn in.
        for (Eatable* e : ItemsOf(1)) {
            if (e->transform().position().x > 1) return e;
        }
        return nullptr;
    }
    bool RollingIn() const { return tongue().stateMachine.CurrentState() == &tongue().ROLL_IN; }
    const game::TongueDef& def() const { return core->coreDef->tongueDef; }
};

TEST_F(TongueTest, TheTongueMovesOnRealTimeAndTheSidewaysDrawOnGameTime) {
    Play(kGroup);
    Eatable* side = SideItem();
    ASSERT_NE(side, nullptr);
    Press();
    ASSERT_TRUE(FramesUntil([&] { return side->Catched; }));
    // Leaves more than one unit of reach, so that the frame measured next is a full one and not
    // cut short at the limit.
    ASSERT_LT(tongue().Length() + 1, kReach);

    // Rolling out, in slow motion.
    float length = tongue().Length();
    float x = side->transform().position().x;
    Frame();
    EXPECT_NEAR(tongue().Length() - length, def().rollOutSpeed * kFrame, 1e-4f);
    EXPECT_NEAR(x - side->transform().position().x, tongue().snapSpeedX * kFrame * def().timeScale, 1e-4f);

    // Rolling in, at normal speed: the tongue keeps its real-time pace, the draw speeds up.
    Release();
    // Release changes the state at once, without a frame in between, so the next frame is spent
    // rolling in.
    ASSERT_TRUE(RollingIn());
    length = tongue().Length();
    x = side->transform().position().x;
    Frame();
    EXPECT_NEAR(length - tongue().Length(), def().rollInSpeed * kFrame, 1e-4f);
    EXPECT_NEAR(x - side->transform().position().x, tongue().snapSpeedX * kFrame, 1e-4f);
}

TEST_F(TongueTest, ItemsOutsideTheBandKeepDrawingTowardsTheAxisAllTheWayIn) {
    Play(kGroup);
    Eatable* side = SideItem();
    Press();
    ASSERT_TRUE(FramesUntil([&] { return side->Catched; }));
    Release();
    // Every frame of the way back the item comes one snap move closer to the axis; it is never
    // pushed out again, so it keeps converging on the mouth.
    int frames = 0;
    while (!side->Eaten && frames < 120) {
        const float before = std::abs(side->transform().position().x);
        Frame();
        ++frames;
        // Only frames that begin outside the band are measured: inside it, or on the frame that
        // eats the item, the move need not be a whole snap step.
        if (side->Eaten || before <= tongue().catchVisualWidth) continue;
        EXPECT_NEAR(before - std::abs(side->transform().position().x), tongue().snapSpeedX * kFrame, 1e-4f)
            << "frame " << frames;
    }
    EXPECT_TRUE(side->Eaten);
    // Guards against a pass in which the loop hardly ran and compared next to nothing.
    EXPECT_GT(frames, 5);
}

TEST_F(TongueTest, OnTheWayBackBadItemsAreIgnoredAndGoodOnesCaughtAndEatenByTheEnd) {
    Play(kDanger);
    Eatable* bad = Item(1, EatableType::BAD);
    Eatable* farGood = Item(1, EatableType::GOOD, 1);
    Press();
    Frames(3);
    Release();
    ASSERT_TRUE(RollingIn());
    // The tongue ends more than one unit short of the bad item, so the contact reported next is
    // the test's own.
    ASSERT_LT(tongue().Length(), bad->transform().position().z - 1);
    tongue().OnTriggerEnter(*bad->collider);
    EXPECT_FALSE(bad->Catched);
    // Caught when the tongue is almost back, far from the mouth: eaten at the latest as it arrives.
    tongue().OnTriggerEnter(*farGood->collider);
    EXPECT_TRUE(farGood->Catched);
    bool eatenBeforeTheEnd = false;
    // The predicate samples the item while the tongue is still out. Eaten may be seen only once
    // the tongue is back, which places the bite at the arrival itself.
    ASSERT_TRUE(FramesUntil([&] {
        if (!TongueBack()) eatenBeforeTheEnd = eatenBeforeTheEnd || farGood->Eaten;
        return TongueBack();
    }));
    EXPECT_TRUE(farGood->Eaten);
    EXPECT_FALSE(eatenBeforeTheEnd);
    EXPECT_TRUE(Started());
}

TEST_F(TongueTest, TheTipsKeepTheirShapeAndTheColourFollowsTheLength) {
    Play(kMisses);
    const engine::Color weaponColour = tongue().weaponDef->refMat->color();
    Press();
    Frames(10);
    const float length = tongue().Length();
    // At length 1 the tips would show a world scale of 1 without any correction, and the checks
    // below would prove nothing.
    ASSERT_GT(length, 1);
    EXPECT_FLOAT_EQ(tongue().transform().localScale.z, length);
    EXPECT_NEAR(tongue().tongueTip->transform().lossyScale().z, 1, 1e-5f);
    EXPECT_NEAR(tongue().nearMissTip->transform().lossyScale().z, 1, 1e-5f);
    const engine::Gradient& gradient = tongue().weaponDef->colorGradiant;
    EXPECT_EQ(tongue().material->color(), gradient.Evaluate(length / kReach));
    ASSERT_TRUE(FramesUntil([this] { return tongue().Length() >= kReach; }));
    Release();
    Frames(3);
    // Outside fire mode the tongue comes back in the colour it reached.
    EXPECT_EQ(tongue().material->color(), gradient.Evaluate(1));
    // The weapon's own material is left alone: the tongue works on its copy.
    EXPECT_NE(tongue().material.get(), tongue().weaponDef->refMat.get());
    EXPECT_EQ(tongue().weaponDef->refMat->color(), weaponColour);
}

TEST_F(TongueTest, InFireModeTheColourCyclesOnGameTimeAndTheWeaponObjectGrows) {
    Play(kMisses);
    ASSERT_TRUE(tongue().tongueObj);
    EXPECT_FALSE(tongue().tongueObj->gameObject().activeSelf());
    core->SetFireModeReady();
    core->StartFire();
    // The scale is already set when the fire starts, while the object itself is shown only from
    // the press on.
    EXPECT_FLOAT_EQ(tongue().tongueObj->transform().localScale.x, tongue().weaponDef->tongueObjectFireScale);
    Press();
    EXPECT_TRUE(tongue().tongueObj->gameObject().activeSelf());
    const float phase = tongue().fireColorState;
    Frame();
    // Repeat wraps the phase into [0, 1): 0.98 plus 0.05 gives 0.03. The press has begun the slow
    // motion, hence the factor timeScale.
    const float expected =
        engine::Mathf::Repeat(phase + tongue().weaponDef->fireColorSpeed * kFrame * def().timeScale, 1);
    EXPECT_NEAR(tongue().fireColorState, expected, 1e-5f);
    EXPECT_EQ(tongue().material->color(), tongue().weaponDef->fireColorGradiant.Evaluate(tongue().fireColorState));
}

TEST_F(TongueTest, DebugForceHiddenKeepsTheTongueOutOfSight) {
    Play(kMisses);
    game::Tongue::DebugForceHidden = true;
    Press();
    const bool shown = tongue().renderers[0]->enabled();
    // The flag is static and outlives the test, so it is put back before anything is checked.
    game::Tongue::DebugForceHidden = false;
    EXPECT_FALSE(shown);
    Release();
    ASSERT_TRUE(FramesUntil([this] { return TongueBack(); }));
    Press();
    EXPECT_TRUE(tongue().renderers[0]->enabled());
}

}  // namespace
