/*
 * Checks that a held button shrinks to pressedScale times its own scale and springs back with a
 * small overshoot when released. The fixture puts Button and UIPressSquash on one object whose
 * scale is not uniform. Tests send pointer events straight to the button and then tick the world,
 * which moves the squash along.
 */
#include "toolkit/fx/UIPressSquash.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "tests/toolkit/fx/FxTestSupport.h"
#include "tests/support/FrameSteps.h"

namespace {

using fxtest::RunFrames;


class UIPressSquashTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject* go = world.CreateGameObject("Play");
        go->transform().localScale = {2, 2, 1};
        button = go->AddComponent<engine::Button>();
        squash = go->AddComponent<toolkit::UIPressSquash>();
        world.Tick(kFrame);
    }
    engine::Vector3 Scale() const { return squash->transform().localScale; }

    engine::World world;
    engine::Button* button = nullptr;
    toolkit::UIPressSquash* squash = nullptr;
};

TEST_F(UIPressSquashTest, HeldItSettlesSquashedAndLiftedItWobblesBackToItsOwnScale) {
    button->OnPointerDown({});
    RunFrames(world, 30, kFrame);
    EXPECT_NEAR(Scale().x, 2 * squash->pressedScale, 1e-3f);
    EXPECT_NEAR(Scale().y, 2 * squash->pressedScale, 1e-3f);
    // The z axis started at 1 rather than 2, so this shows that each axis is multiplied by the
    // factor instead of being overwritten.
    EXPECT_NEAR(Scale().z, squash->pressedScale, 1e-3f);

    button->OnPointerUp({});
    // The peak has to be gathered frame by frame, because the overshoot is gone by the time the
    // scale settles. It must lie above 2.0 but stay under 10 percent beyond it.
    float widest = 0;
    for (int i = 0; i < 60; ++i) {
        world.Tick(kFrame);
        widest = std::max(widest, Scale().x);
    }
    EXPECT_GT(widest, 2.0f) << "no overshoot: the release feels dead";
    EXPECT_LT(widest, 2.2f) << "an overshoot that large reads as a glitch";
    EXPECT_NEAR(Scale().x, 2.0f, 1e-3f);
}

TEST_F(UIPressSquashTest, AScaleSetByAnAnimatorIsSquashedNotReplaced) {
    button->OnPointerDown({});
    for (int i = 0; i < 30; ++i) {
        squash->transform().localScale = {3, 3, 3};  // what a pulsing animator writes every frame
        world.Tick(kFrame);
    }
    // The result follows the animator's 3; a squash based on the scale from set-up would end at 2
    // * pressedScale.
    EXPECT_NEAR(Scale().x, 3 * squash->pressedScale, 1e-3f);
}

TEST_F(UIPressSquashTest, AButtonSwitchedOffMidPressComesBackUnsquashed) {
    button->OnPointerDown({});
    RunFrames(world, 10, kFrame);
    squash->gameObject().SetActive(false);
    // No Tick comes between, so the scale must be restored by the deactivation itself, and
    // exactly.
    EXPECT_EQ(Scale(), engine::Vector3(2, 2, 1));
}

}  // namespace
