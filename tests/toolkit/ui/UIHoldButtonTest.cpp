/*
 * Checks a button that raises onHold once when a finger has rested on it for holdDuration.
 * Scripted touches are played through the scene in steps of a tenth of a second, and a listener
 * counts the events. holdTime is -1 while no hold is being timed.
 */
#include "toolkit/ui/UIHoldButton.h"

#include <gtest/gtest.h>

#include "engine/platform/InputScript.h"
#include "engine/ui/UiTestScene.h"
#include "tests/support/FrameSteps.h"

namespace {


class UIHoldButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        button = scene.AddImage("Hold", nullptr, {300, 300})->gameObject().AddComponent<toolkit::UIHoldButton>();
        // Lies between two frame sums, 0.2 s and 0.3 s, so rounding in the added frame times
        // cannot change the frame on which the hold completes.
        button->holdDuration = 0.25f;
        button->onHold.AddListener([this] { ++holds; });
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) scene.world.Tick(kTenthFrame);
    }

    ui_test::UiTestScene scene;
    engine::InputScript finger;
    toolkit::UIHoldButton* button = nullptr;
    int holds = 0;
};

TEST_F(UIHoldButtonTest, HoldingLongEnoughRaisesOnHoldOnce) {
    EXPECT_EQ(button->holdTime, -1);
    finger.Press({270, 480});
    Frames(3);  // pressed on the first of these frames: 0.2 s held
    EXPECT_GE(button->holdTime, 0);
    EXPECT_EQ(holds, 0);
    Frames(1);  // 0.3 s held
    EXPECT_EQ(holds, 1);
    EXPECT_EQ(button->holdTime, -1);
    // The finger is still down here, so a timer that started again would raise a second event
    // within these 0.5 s.
    Frames(5);
    EXPECT_EQ(holds, 1) << "one hold per press";
}

TEST_F(UIHoldButtonTest, ReleasingEarlyRaisesNothing) {
    finger.Press({270, 480});
    // Pressed on the first frame, so only about 0.1 s is held before the release.
    Frames(2);
    finger.Release();
    Frames(5);
    EXPECT_EQ(holds, 0);
    EXPECT_EQ(button->holdTime, -1);
}

TEST_F(UIHoldButtonTest, APressElsewhereDoesNotCount) {
    finger.Press({10, 10});
    Frames(5);
    EXPECT_EQ(holds, 0);
}

}  // namespace
