/*
 * Checks how a single menu opens and closes: what Show, Hide, OnBack and DisableNow do to its
 * object, its events and the controller's stack. Without a usable animator Hide switches the
 * object off at once; with one it sets a trigger, and the object stays on until the clip's
 * DisableNow event arrives through world ticks. Where a controller is started, waking it already
 * hides the menus, so tests that compare the trace clear it afterwards.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "tests/toolkit/ui/menus/MenuTestSupport.h"

namespace {

using menutest::TriggerSet;
using toolkit::UIMenuBase;

class UIMenuBaseTest : public menutest::MenuSceneTest {};

TEST_F(UIMenuBaseTest, ShowSwitchesTheMenuOnAndOpensItHideClosesIt) {
    UIMenuBase* shop = AddMenu("Shop");
    engine::GameObject* badge = world.CreateGameObject("Badge");
    badge->SetActive(false);
    shop->toEnableOnShow.Reset(badge);
    auto* controller = StartController();
    // StartController empties the trace before it wakes the root, so the start-up "hide Shop" is
    // still in it here.
    trace.clear();

    shop->Show();
    EXPECT_TRUE(shop->gameObject().activeSelf());
    EXPECT_TRUE(badge->activeSelf());
    EXPECT_EQ(Stack(*controller), (std::vector<UIMenuBase*>{shop}));

    shop->Hide();
    EXPECT_FALSE(shop->gameObject().activeSelf());
    EXPECT_TRUE(badge->activeSelf());  // the menu only ever switches it on
    EXPECT_TRUE(controller->popupStack.empty());
    EXPECT_EQ(trace, (std::vector<std::string>{"show Shop", "hide Shop"}));
}

TEST_F(UIMenuBaseTest, HidingAHiddenMenuStillReportsTheHide) {
    UIMenuBase* shop = AddMenu("Shop");
    StartController();
    trace.clear();
    // The start-up hide has already switched the object off, yet each call raises onHide again, so
    // listeners must cope with repeats.
    shop->Hide();
    shop->Hide();
    EXPECT_FALSE(shop->gameObject().activeSelf());
    EXPECT_EQ(trace, (std::vector<std::string>{"hide Shop", "hide Shop"}));
}

TEST_F(UIMenuBaseTest, OnBackClosesOnlyAMenuThatHidesOnBack) {
    for (bool hideOnBack : {true, false}) {
        UIMenuBase* popup = AddMenu("Popup");
        popup->hideOnBack = hideOnBack;
        StartController();
        popup->Show();
        trace.clear();
        // The result says whether the menu closed, which lets the back key pass on to a menu below
        // when it did not.
        EXPECT_EQ(popup->OnBack(), hideOnBack);
        EXPECT_EQ(popup->gameObject().activeSelf(), !hideOnBack);
        EXPECT_EQ(trace, hideOnBack ? std::vector<std::string>{"hide Popup"} : std::vector<std::string>{});
        // The controller is a component of the root, so a second pass on the same canvas would add
        // a second controller. The new root starts inactive like the fixture's, so that the menu
        // is built before the controller wakes.
        world.DestroyImmediate(root);
        root = world.CreateGameObject("Canvas");
        root->SetActive(false);
    }
}

TEST_F(UIMenuBaseTest, AnimatedHideLeavesTheMenuOnUntilTheAnimationSwitchesItOff) {
    menutest::ShowHideAnimation animation(0.25f);
    UIMenuBase* shop = AddMenu("Shop");
    Animate(*shop, animation);
    StartController();
    shop->Show();
    world.Tick(0.02f);
    trace.clear();

    shop->Hide();
    // The event and the object part ways here: onHide is raised within the call, while the object
    // goes off only at the end of the clip.
    EXPECT_TRUE(shop->gameObject().activeSelf());
    EXPECT_TRUE(TriggerSet(*shop->animator, "Hide"));
    EXPECT_EQ(trace, (std::vector<std::string>{"hide Shop"}));
    shop->Hide();
    EXPECT_EQ(trace, (std::vector<std::string>{"hide Shop", "hide Shop"}));

    // Allows 30 ticks of 0.02 s, 0.6 s in all, for a 0.25 s clip that needs at least 13. The bound
    // keeps a menu that never closes from hanging the test.
    for (int i = 0; i < 30 && shop->gameObject().activeSelf(); ++i) world.Tick(0.02f);
    EXPECT_FALSE(shop->gameObject().activeSelf());
}

TEST_F(UIMenuBaseTest, AnAnimatedMenuNeverShownHasNothingToAnimateOutAndGoesAtOnce) {
    menutest::ShowHideAnimation animation(0.25f);
    UIMenuBase* shop = AddMenu("Shop");
    Animate(*shop, animation);
    StartController();  // the start-up hide of every menu
    // No tick has run, so the menu must go off within the wake-up itself and not wait for the
    // clip's event.
    EXPECT_FALSE(shop->gameObject().activeSelf());

    shop->Show();
    for (int i = 0; i < 30 && shop->gameObject().activeSelf(); ++i) world.Tick(0.02f);
    shop->Hide();
    for (int i = 0; i < 30 && shop->gameObject().activeSelf(); ++i) world.Tick(0.02f);
    ASSERT_FALSE(shop->gameObject().activeSelf());
    shop->Hide();  // gone already: switched off again at once, as before
    EXPECT_FALSE(shop->gameObject().activeSelf());
    // An animator on an inactive object cannot play the clip, so a trigger set now would stay
    // pending.
    EXPECT_FALSE(TriggerSet(*shop->animator, "Hide"));
}

TEST_F(UIMenuBaseTest, ShowAndHideEachCancelTheOtherTrigger) {
    menutest::ShowHideAnimation animation;
    UIMenuBase* shop = AddMenu("Shop");
    Animate(*shop, animation);
    StartController();  // hides every menu

    shop->Show();
    EXPECT_FALSE(TriggerSet(*shop->animator, "Hide"));
    EXPECT_TRUE(TriggerSet(*shop->animator, "Show"));
    // No tick runs between the calls, so nothing consumes the triggers. If both stayed set, Hide
    // would lead from Shown to Hidden and the leftover Show straight back, reopening a menu that
    // was just closed.
    shop->Hide();
    EXPECT_FALSE(TriggerSet(*shop->animator, "Show"));
    EXPECT_TRUE(TriggerSet(*shop->animator, "Hide"));
}

TEST_F(UIMenuBaseTest, WithoutAUsableAnimatorHideSwitchesTheMenuOffAtOnce) {
    menutest::ShowHideAnimation animation;
    engine::AnimatorController noTriggers;
    noTriggers.states = animation.controller.states;
    // The transitions go too, since their conditions name triggers that this controller does not
    // declare.
    noTriggers.states[0].transitions.clear();
    noTriggers.states[1].transitions.clear();
    const struct {
        const char* label;
        bool animatorOnChild;
        bool childActive;
        engine::AnimatorController* controller;
    } cases[] = {
        {"animator object inactive", true, false, &animation.controller},
        {"no show/hide parameters", false, true, &noTriggers},
        {"no controller", false, true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        UIMenuBase* menu = AddMenu(c.label);
        engine::GameObject* holder = &menu->gameObject();
        if (c.animatorOnChild) holder = world.CreateGameObject("Art", &menu->gameObject().transform());
        auto* animator = holder->AddComponent<engine::Animator>();
        animator->runtimeAnimatorController.Reset(c.controller);
        menu->animator.Reset(animator);
        // In the first case this switches off only the art below the menu; in the other two the
        // holder is the menu itself and is left on.
        holder->SetActive(c.childActive);

        menu->Show();
        EXPECT_TRUE(menu->gameObject().activeSelf());
        menu->Hide();
        // Waiting for DisableNow would leave the menu on for good in these cases, as no clip can
        // play to raise it.
        EXPECT_FALSE(menu->gameObject().activeSelf());
    }
}

TEST_F(UIMenuBaseTest, AnimationParametersAreFoundByExactNameOnAnActiveAnimator) {
    menutest::ShowHideAnimation animation;
    UIMenuBase* plain = AddMenu("Plain");
    UIMenuBase* animated = AddMenu("Animated");
    Animate(*animated, animation);
    StartController();
    animated->Show();  // open again after the start-up hide, its animator on an active object

    EXPECT_EQ(plain->GetAnimParameter("Show"), std::nullopt);
    EXPECT_EQ(animated->GetAnimParameter("Show"), std::optional<int>(engine::Animator::StringToHash("Show")));
    EXPECT_EQ(animated->GetAnimParameter("Hide"), std::optional<int>(engine::Animator::StringToHash("Hide")));
    EXPECT_EQ(animated->GetAnimParameter("show"), std::nullopt);
    EXPECT_EQ(animated->GetAnimParameter("Open"), std::nullopt);
    // Switches the object off without animation. The lookup that succeeded above now finds
    // nothing, because the animator's object is inactive.
    animated->DisableNow();
    EXPECT_EQ(animated->GetAnimParameter("Show"), std::nullopt);
}

TEST_F(UIMenuBaseTest, InteractionsReportTheMenuAndTheInteraction) {
    UIMenuBase* shop = AddMenu("Shop");
    std::vector<std::string> seen;
    shop->onInteraction.AddListener([&](std::string menu, std::string id) { seen.push_back(menu + ":" + id); });
    // The caller passes only the interaction; the menu adds its own name, so one listener can
    // serve several menus.
    shop->OnInteraction("buy");
    EXPECT_EQ(seen, (std::vector<std::string>{"Shop:buy"}));
}

TEST_F(UIMenuBaseTest, AMenuWithoutControllerStillShowsAndHides) {
    // The parent lies outside the canvas and no controller is started, so Show and Hide must work
    // without one.
    UIMenuBase* loose = AddMenu("Loose", world.CreateGameObject("Elsewhere"));
    loose->Show();
    EXPECT_TRUE(loose->gameObject().activeSelf());
    loose->Hide();
    EXPECT_FALSE(loose->gameObject().activeSelf());
}

}  // namespace
