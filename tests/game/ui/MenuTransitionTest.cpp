/*
 * Plays each shipped menu animator controller on a real UIMenuBase and checks how the canvas group
 * and the object's active state change over simulated frames. SetUp builds one screen object per
 * parameter, and the tests then drive it through Show, Hide and world.Tick, as the animation moves
 * on only when the world is ticked.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "toolkit/ui/menus/UIMenuBase.h"
#include "tests/support/FrameSteps.h"

namespace {


// A menu driven by one of the shipped screen transitions, as the screens' prefabs wire it.
class MenuTransitionTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        db.SetRoot(GOBBLER_ASSETS_DIR);
        engine::GameObject* go = world.CreateGameObject("Screen");
        group = go->AddComponent<engine::CanvasGroup>();
        auto* animator = go->AddComponent<engine::Animator>();
        animator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
        animator->runtimeAnimatorController.Reset(db.Load<engine::AnimatorController>("anims/ui/menu/" + GetParam()));
        // A fatal failure here makes gtest skip the test body, so a missing controller is reported
        // by name.
        ASSERT_TRUE(animator->runtimeAnimatorController) << GetParam();
        menu = go->AddComponent<toolkit::UIMenuBase>();
        menu->animator.Reset(animator);
    }
    // Seconds until the menu is switched off, or -1 when it is still on after `limit`.
    float SecondsUntilOff(float limit) {
        // The time returned is that of the ticks before the one that switched the menu off: off
        // during the third tick gives 2 * kFrame.
        for (float t = 0; t < limit; t += kFrame) {
            world.Tick(kFrame);
            if (!menu->gameObject().activeSelf()) return t;
        }
        return -1;
    }

    engine::AssetDatabase& db = engine::AssetDatabase::Get();
    engine::World world;
    engine::CanvasGroup* group = nullptr;
    toolkit::UIMenuBase* menu = nullptr;
};

TEST_P(MenuTransitionTest, ShowFadesInAndHideFadesOutUntouchableThenSwitchesOff) {
    menu->Show();
    world.Tick(kFrame);
    EXPECT_LT(group->alpha, 0.2f);
    for (int i = 0; i < 60; ++i) world.Tick(kFrame);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_TRUE(group->blocksRaycasts);

    menu->Hide();
    world.Tick(kFrame);
    EXPECT_TRUE(menu->gameObject().activeSelf());
    EXPECT_FALSE(group->blocksRaycasts) << "a screen on its way out must not take taps";
    const float off = SecondsUntilOff(1);
    EXPECT_GT(off, 0.1f);
    EXPECT_LT(off, 0.3f);
}

TEST_P(MenuTransitionTest, AMenuNeverShownHidesAtOnce) {
    // The menus controller hides every menu at start-up: none may fade across the first frames.
    menu->Hide();
    // There is no tick before this check, so Hide itself must switch the object off.
    EXPECT_FALSE(menu->gameObject().activeSelf());
}

TEST_P(MenuTransitionTest, ShownAgainWhileFadingOutItComesBack) {
    menu->Show();
    for (int i = 0; i < 60; ++i) world.Tick(kFrame);
    menu->Hide();
    world.Tick(kFrame);
    menu->Show();
    // Here -1 is the wanted result: the interrupted fade-out must not switch the menu off later.
    EXPECT_EQ(SecondsUntilOff(1), -1);
    EXPECT_FLOAT_EQ(group->alpha, 1);
}

INSTANTIATE_TEST_SUITE_P(ShippedTransitions, MenuTransitionTest,
                         ::testing::Values("MenuScreen", "MenuPopup", "MenuScreenLate"));

}  // namespace
