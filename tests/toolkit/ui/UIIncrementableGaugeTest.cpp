/*
 * Checks a gauge that moves its fill toward a target value and level, frame by frame, and shows it
 * through an image's fill and a rectangle's anchors. SetRawValue writes a value at once, while
 * SetTargetValue leaves the work to the following frames, which Run steps through and records.
 * Level changes either take one frame each or, when smoothing is on, run the bar to its end for
 * every level crossed.
 */
#include "toolkit/ui/UIIncrementableGauge.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/World.h"
#include "tests/support/FrameSteps.h"

namespace {

using toolkit::UIIncrementableGauge;


class UIIncrementableGaugeTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject* go = world.CreateGameObject("Gauge");
        go->SetActive(false);  // wired before it wakes, as a loaded screen is
        fill = go->AddComponent<engine::Image>();
        bar = world.CreateGameObject("Bar", &go->transform())->AddComponent<engine::RectTransform>();
        // Two different starting anchors, so the tests can tell which axis was written and which
        // was left alone.
        bar->anchorMax = {0.3f, 0.7f};
        gauge = go->AddComponent<UIIncrementableGauge>();
        gauge->gaugeImage.Reset(fill);
        gauge->gaugeRect.Reset(bar);
        go->SetActive(true);
    }
    // The fill shown after each of `frames` frames.
    std::vector<float> Run(int frames) {
        std::vector<float> shown;
        for (int i = 0; i < frames; ++i) {
            world.Tick(kTenthFrame);
            shown.push_back(gauge->CurrentValue());
        }
        return shown;
    }

    engine::World world;
    engine::Image* fill = nullptr;
    engine::RectTransform* bar = nullptr;
    UIIncrementableGauge* gauge = nullptr;
};

TEST_F(UIIncrementableGaugeTest, TheRawValueDrivesTheChosenAxesAndTheFill) {
    EXPECT_EQ(fill->fillAmount, 0) << "empty from creation";
    gauge->x = true;
    gauge->imageMaxFillRatio = 0.5f;
    // The value is kept as 1.4, but what is shown is clamped: the anchor gets 1 and the fill 1 *
    // 0.5 = 0.5.
    gauge->SetRawValue(1.4f);

    EXPECT_FLOAT_EQ(gauge->CurrentValue(), 1.4f) << "kept as given";
    EXPECT_FLOAT_EQ(bar->anchorMax.x, 1);
    EXPECT_FLOAT_EQ(bar->anchorMax.y, 0.7f) << "the other axis stays";
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.5f);
}

TEST_F(UIIncrementableGaugeTest, ValuesRiseAndFallAtTheirOwnSpeeds) {
    gauge->incSpeed = 2;
    gauge->decSpeed = 1;
    gauge->SetTargetValue(1.5f, 0);
    EXPECT_FLOAT_EQ(gauge->targetValue, 1) << "targets are clamped";
    // Rises by 2 * 0.1 = 0.2 per frame, so the fifth frame reaches 1 and the sixth must not go
    // past it.
    const std::vector<float> rising = Run(6);
    EXPECT_NEAR(rising[0], 0.2f, 1e-5f);
    EXPECT_FLOAT_EQ(rising[4], 1);
    EXPECT_FLOAT_EQ(rising[5], 1);

    gauge->SetTargetValue(0.75f, 0);
    // Falls by 0.1 per frame: 0.9, 0.8, then 0.75, because the last step is cut short at the
    // target instead of reaching 0.7.
    const std::vector<float> falling = Run(3);
    EXPECT_NEAR(falling[0], 0.9f, 1e-5f);
    EXPECT_FLOAT_EQ(falling[2], 0.75f);
}

TEST_F(UIIncrementableGaugeTest, WithoutSmoothingEachFrameTakesOneLevelShowingTheFinalFill) {
    gauge->QuickResetToLevel(1, 0.2f);
    // Two levels up takes two frames, and the final fill of 0.6 already shows on the first of
    // them.
    gauge->SetTargetValue(0.6f, 3);
    Run(1);
    EXPECT_EQ(gauge->currentLevel, 2);
    EXPECT_FLOAT_EQ(gauge->CurrentValue(), 0.6f);
    Run(1);
    EXPECT_EQ(gauge->currentLevel, 3);
    EXPECT_FLOAT_EQ(gauge->CurrentValue(), 0.6f);
}

TEST_F(UIIncrementableGaugeTest, ASmoothRiseFillsAndEmptiesOncePerLevel) {
    gauge->smoothLevelUp = true;
    gauge->levelincSpeed = 5;  // half a bar per frame
    gauge->incSpeed = 5;
    gauge->SetTargetValue(0.25f, 2);
    const std::vector<float> shown = Run(6);
    // Each step is 0.5. Reaching 1 moves on to the next level and shows 0 in the same frame, so a
    // full bar is never seen: 0.5, 0 for the first level, 0.5, 0 for the second. The last rise
    // stops at 0.25 and stays.
    EXPECT_EQ(shown, (std::vector<float>{0.5f, 0, 0.5f, 0, 0.25f, 0.25f}));
    EXPECT_EQ(gauge->currentLevel, 2);
}

TEST_F(UIIncrementableGaugeTest, ASmoothFallEmptiesThenStartsFull) {
    gauge->QuickResetToLevel(1, 0.5f);
    gauge->smoothLevelDown = true;
    // One whole bar per frame, more than the 0.5 left in it, so level 1 is emptied on the first
    // frame.
    gauge->levelincSpeed = 10;
    gauge->decSpeed = 1;
    gauge->SetTargetValue(0.8f, 0);
    const std::vector<float> shown = Run(3);
    EXPECT_EQ(shown[0], 1) << "the run to empty ends at once and the level below starts full";
    EXPECT_EQ(gauge->currentLevel, 0);
    // In the target level decSpeed takes over: 1 - 0.1 = 0.9, then 0.8, the target.
    EXPECT_NEAR(shown[1], 0.9f, 1e-5f);
    EXPECT_FLOAT_EQ(shown[2], 0.8f);
}

TEST_F(UIIncrementableGaugeTest, AValueAlreadyAtItsTargetIsReachedAtOnce) {
    gauge->SetRawValue(0.4f);
    // Called directly, without a frame; true means that the target is reached.
    EXPECT_TRUE(gauge->IncValueToTarget(0.4f, 0));
    EXPECT_FLOAT_EQ(gauge->CurrentValue(), 0.4f);
}

}  // namespace
