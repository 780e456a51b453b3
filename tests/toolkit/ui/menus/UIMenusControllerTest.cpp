/*
 * Checks how the controller gathers the menus below it when it wakes, shows the default one and
 * hides the rest, keeps a stack of open menus and passes the back key down it. Show appends a menu
 * to the stack and Hide takes it off, so the last entry is the topmost. Key input takes effect
 * during a world tick, and the trace of the menus' events tells which ones closed and in what
 * order. Menus are added before StartController, because waking the controller is what links them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/toolkit/ui/menus/MenuTestSupport.h"

namespace {

using toolkit::UIMenuBase;
using toolkit::UIMenusController;
using Menus = std::vector<UIMenuBase*>;

class UIMenusControllerTest : public menutest::MenuSceneTest {};

TEST_F(UIMenusControllerTest, CreationLinksEveryMenuBelowInHierarchyOrderInactiveOnesIncluded) {
    UIMenuBase* main = AddMenu("Main");
    UIMenuBase* nested = AddMenu("Nested", &main->gameObject());
    UIMenuBase* sleeping = AddMenu("Sleeping");
    // Switched off itself, while the others are off only through the root; the search must find
    // both kinds.
    sleeping->gameObject().SetActive(false);
    UIMenusController* controller = StartController();

    Menus all;
    for (const auto& m : controller->AllSubMenus) all.push_back(m.get());
    // The order is depth first: Nested follows its parent and comes before Main's sibling
    // Sleeping.
    EXPECT_EQ(all, (Menus{main, nested, sleeping}));
    for (UIMenuBase* menu : all) EXPECT_EQ(menu->menuController.get(), controller);
}

TEST_F(UIMenusControllerTest, CreationShowsTheDefaultMenuAndHidesTheOthers) {
    UIMenuBase* main = AddMenu("Main");
    UIMenuBase* shop = AddMenu("Shop");
    UIMenusController* controller = StartController(main);
    EXPECT_TRUE(main->gameObject().activeSelf());
    EXPECT_FALSE(shop->gameObject().activeSelf());
    EXPECT_EQ(Stack(*controller), (Menus{main}));
    // The default menu logs one show and no hide, so it is not closed and reopened at start-up.
    EXPECT_EQ(trace, (std::vector<std::string>{"show Main", "hide Shop"}));
}

TEST_F(UIMenusControllerTest, CreationWithoutDefaultHidesEveryMenu) {
    UIMenuBase* main = AddMenu("Main");
    UIMenuBase* shop = AddMenu("Shop");
    UIMenusController* controller = StartController();
    EXPECT_FALSE(main->gameObject().activeSelf());
    EXPECT_FALSE(shop->gameObject().activeSelf());
    EXPECT_TRUE(controller->popupStack.empty());
    EXPECT_EQ(trace, (std::vector<std::string>{"hide Main", "hide Shop"}));
}

TEST_F(UIMenusControllerTest, HideAllExceptSparesOnlyTheGivenMenu) {
    UIMenuBase* a = AddMenu("A");
    UIMenuBase* b = AddMenu("B");
    UIMenuBase* c = AddMenu("C");
    UIMenusController* controller = StartController();
    for (UIMenuBase* m : {a, b, c}) m->Show();
    trace.clear();

    controller->HideAllExcept(b);
    // B logs nothing, so it is passed over, not hidden and shown again.
    EXPECT_EQ(trace, (std::vector<std::string>{"hide A", "hide C"}));
    EXPECT_EQ(Stack(*controller), (Menus{b}));
    EXPECT_TRUE(b->gameObject().activeSelf());
}

TEST_F(UIMenusControllerTest, AMenuShownTwiceStandsTwiceAndOneHideRemovesBoth) {
    UIMenuBase* a = AddMenu("A");
    UIMenuBase* b = AddMenu("B");
    UIMenusController* controller = StartController();
    a->Show();
    b->Show();
    a->Show();
    // Show appends without looking for an earlier entry, so Hide has to remove every one; an entry
    // left behind would still receive the back key for a closed menu.
    EXPECT_EQ(Stack(*controller), (Menus{a, b, a}));
    a->Hide();
    EXPECT_EQ(Stack(*controller), (Menus{b}));
}

TEST_F(UIMenusControllerTest, BackKeyWithNothingOpenDoesNothing) {
    UIMenuBase* a = AddMenu("A");
    // The menu would accept the key, so the silence below comes from the empty stack and not from
    // this flag.
    a->hideOnBack = true;
    StartController();
    trace.clear();
    PressBack();
    EXPECT_TRUE(trace.empty());
}

TEST_F(UIMenusControllerTest, BackKeyClosesTheTopmostMenuThatAcceptsIt) {
    const struct {
        const char* label;
        bool bottomHides, topHides;
        std::vector<std::string> closed;
    } cases[] = {
        {"top closes, the walk stops", true, true, {"hide Top"}},
        {"top refuses, passes to the one below", true, false, {"hide Bottom"}},
        {"nobody closes", false, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        world.DestroyImmediate(root);
        root = world.CreateGameObject("Canvas");
        root->SetActive(false);
        UIMenuBase* bottom = AddMenu("Bottom");
        UIMenuBase* top = AddMenu("Top");
        bottom->hideOnBack = c.bottomHides;
        top->hideOnBack = c.topHides;
        StartController();
        bottom->Show();
        // Shown last, so the walk starts here. In the second case Top refuses and stays open while
        // Bottom closes beneath it.
        top->Show();
        trace.clear();
        PressBack();
        EXPECT_EQ(trace, c.closed);
    }
}

TEST_F(UIMenusControllerTest, BackKeyActsWhenReleasedNotWhenPressed) {
    UIMenuBase* popup = AddMenu("Popup");
    popup->hideOnBack = true;
    StartController();
    popup->Show();
    trace.clear();

    // The first tick sees the press and the second the key still down; neither may close anything.
    // The release is fed separately and acts on the tick after it.
    engine::Input::FeedBackKey(true);
    world.Tick(0.02f);
    world.Tick(0.02f);  // held
    EXPECT_TRUE(trace.empty());

    engine::Input::FeedBackKey(false);
    world.Tick(0.02f);
    EXPECT_EQ(trace, (std::vector<std::string>{"hide Popup"}));
}

TEST_F(UIMenusControllerTest, BackKeyWalksTheMenusOpenWhenItWasPressed) {
    // Closing the top popup also closes the one below it; the walk still stops at the first close.
    UIMenuBase* bottom = AddMenu("Bottom");
    UIMenuBase* top = AddMenu("Top");
    bottom->hideOnBack = true;
    top->hideOnBack = true;
    UIMenusController* controller = StartController();
    bottom->Show();
    top->Show();
    // Runs inside Top's Hide, so the stack shrinks while the controller is still walking. Bottom
    // accepts the key too, and hiding a hidden menu is still reported, so a walk that went on past
    // Top would log "hide Bottom" twice.
    top->onHide.AddListener([&](std::string) { bottom->Hide(); });
    trace.clear();
    PressBack();
    EXPECT_EQ(trace, (std::vector<std::string>{"hide Top", "hide Bottom"}));
    EXPECT_TRUE(controller->popupStack.empty());
}

TEST_F(UIMenusControllerTest, ADestroyedMenuIsSkippedByTheBackKeyAndLeavesTheStack) {
    UIMenuBase* bottom = AddMenu("Bottom");
    UIMenuBase* top = AddMenu("Top");
    bottom->hideOnBack = true;
    UIMenusController* controller = StartController();
    bottom->Show();
    top->Show();
    // Destroyed while open and on top of the stack, without a call to Hide.
    world.DestroyImmediate(&top->gameObject());
    trace.clear();
    PressBack();
    // The press is not spent on the destroyed menu: the same one reaches Bottom.
    EXPECT_EQ(trace, (std::vector<std::string>{"hide Bottom"}));
    EXPECT_TRUE(controller->popupStack.empty());
}

}  // namespace
