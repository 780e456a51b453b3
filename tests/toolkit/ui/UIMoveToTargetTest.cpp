/*
 * Checks an icon that flies to a target transform, each axis following its own curve over
 * animDuration. The flight starts when the icon's object is switched on, so the fixture keeps it
 * inactive until a test has made its settings. World ticks then move it, and switching it off and
 * on again starts a new flight.
 */
#include "toolkit/ui/UIMoveToTarget.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/UiTestScene.h"
#include "tests/support/FrameSteps.h"

namespace {

using engine::Vector2;


class UIMoveToTargetTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The icon starts at the centre, (0, 0), so the flight covers 100 units in x and 400 in y.
        engine::GameObject* counter = scene.Add("Counter", nullptr, {50, 50}, {100, 400});
        icon = scene.Add("Coin", nullptr, {20, 20});
        icon->SetActive(false);
        move = icon->AddComponent<toolkit::UIMoveToTarget>();
        move->target.Reset(&counter->transform());
        move->animDuration = 0.4f;
        move->xCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
        move->yCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    }
    Vector2 Position() const { return icon->GetComponent<engine::RectTransform>()->anchoredPosition(); }

    ui_test::UiTestScene scene;
    engine::GameObject* icon = nullptr;
    toolkit::UIMoveToTarget* move = nullptr;
};

TEST_F(UIMoveToTargetTest, FliesAlongItsCurvesToTheTarget) {
    // A curve held at 0 keeps y at its start, although the target lies 400 higher.
    move->yCurve = engine::AnimationCurve::Constant(0, 1, 0);  // stays on its line
    icon->SetActive(true);
    // Three frames are 0.3 s at most, less than the 0.4 s duration, so the icon is still under
    // way.
    for (int i = 0; i < 3; ++i) scene.world.Tick(kTenthFrame);
    EXPECT_GT(Position().x, 0);
    EXPECT_LT(Position().x, 100) << "on its way";
    EXPECT_EQ(Position().y, 0);
    for (int i = 0; i < 4; ++i) scene.world.Tick(kTenthFrame);
    EXPECT_NEAR(Position().x, 100, 1e-3f);
    // destroyOnEnd is not set here, so the icon stays in place after landing.
    EXPECT_TRUE(icon->activeSelf());
}

TEST_F(UIMoveToTargetTest, WithoutDurationItStaysAndEndsAtOnce) {
    move->animDuration = 0;
    move->destroyOnEnd = true;
    // The Ref turns false when its object is destroyed; the raw icon pointer must not be used
    // after that.
    const engine::Ref<engine::GameObject> handle(icon);
    icon->SetActive(true);
    scene.world.Tick(kTenthFrame);
    scene.world.Tick(kTenthFrame);
    EXPECT_FALSE(handle) << "an icon from no pool is destroyed at its end";
}

TEST_F(UIMoveToTargetTest, EachReuseFliesAgainFromWhereItIs) {
    icon->SetActive(true);
    for (int i = 0; i < 8; ++i) scene.world.Tick(kTenthFrame);
    // ASSERT, because the second flight means nothing if the first has not ended.
    ASSERT_NEAR(Position().y, 400, 1e-3f);

    // x is already that of the target, so the new flight has to move y only and leave x at 100.
    icon->GetComponent<engine::RectTransform>()->SetAnchoredPosition({100, 0});
    // Switching off and on is how a reused icon starts again; without it the finished flight would
    // not be repeated.
    icon->SetActive(false);
    icon->SetActive(true);
    for (int i = 0; i < 3; ++i) scene.world.Tick(kTenthFrame);
    EXPECT_NEAR(Position().x, 100, 1e-3f);
    EXPECT_GT(Position().y, 0) << "a new flight from the new start";
    EXPECT_LT(Position().y, 400);
    for (int i = 0; i < 4; ++i) scene.world.Tick(kTenthFrame);
    EXPECT_NEAR(Position().y, 400, 1e-3f);
}

}  // namespace
