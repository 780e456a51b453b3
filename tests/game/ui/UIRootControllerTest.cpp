/*
 * Checks that the UI root sets up every menu below it, hides them, opens the main menu and then
 * follows the events of the app and core controllers. The fixture builds a small UI by hand, links
 * it while it is inactive, and Start wakes it and runs one frame. Tests then invoke controller
 * events directly and compare the open screens, the HUD state or the recorded show and hide
 * events. Links and probes have to be in place before the UI object is activated, because set-up
 * runs during that call.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "game/core/AppController.h"
#include "game/core/CoreController.h"
#include "game/ui/UIRootController.h"
#include "toolkit/ui/menus/UIMenusController.h"

namespace {

using game::UIMenu;

// Notes when its set-up ran and whether it already knew the app then.
class SetupProbe : public UIMenu {
    GOBBLER_OBJECT(SetupProbe, UIMenu)
public:
    // Borrowed from the test and used unchecked in OnSetup, so it must be set before the UI object
    // is activated.
    std::vector<std::string>* setups = nullptr;
    bool noteActivity = false;  // also note whether the screen was active at its set-up
    void OnSetup() override {
        // Gives notes such as "First with app", or "Shop without app, active" when noteActivity is
        // on; the tests compare these strings whole.
        std::string note = gameObject().name + (appController ? " with app" : " without app");
        if (noteActivity) note += gameObject().activeInHierarchy() ? ", active" : ", inactive";
        setups->push_back(note);
    }
};

class UIRootControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Input::Reset();
        // The controllers stay asleep: the screens only need their events.
        engine::GameObject* game = world.CreateGameObject("Game");
        game->SetActive(false);
        app = game->AddComponent<game::AppController>();
        core = game->AddComponent<game::CoreController>();
        app->coreGame.Reset(core);

        ui = world.CreateGameObject("UI");
        // Kept inactive so the root does not wake before its links below are filled in; Start
        // switches it on.
        ui->SetActive(false);
        ui->AddComponent<toolkit::UIMenusController>();
        root = ui->AddComponent<game::UIRootController>();
        root->appController.Reset(app);
        root->mainMenu.Reset(Screen<game::UIMainMenu>("MainMenu"));
        root->coreGame.Reset(Screen<game::UICoreGame>("CoreGame"));
        root->gameOver.Reset(Screen<game::UIGameOver>("GameOver"));
        root->finish.Reset(Screen<game::UIFinish>("Finish"));
        popup = Screen<UIMenu>("ConfirmPopup");
        // Made without Screen, so nothing the HUD does is written to the trace.
        engine::GameObject* hudObject = world.CreateGameObject("Hud", &ui->transform());
        root->hud.Reset(hudObject->AddComponent<game::UIHud>());
    }

    // Adds a menu as the last child of the UI and records its events in the trace. The order of
    // these calls is therefore the hierarchy order that Open and the expected traces rely on.
    template <class T>
    T* Screen(const std::string& name) {
        engine::GameObject* go = world.CreateGameObject(name, &ui->transform());
        T* menu = go->AddComponent<T>();
        menu->onShow.AddListener([this](std::string n) { trace.push_back("show " + n); });
        menu->onHide.AddListener([this](std::string n) { trace.push_back("hide " + n); });
        return menu;
    }

    // Activation runs the set-up and the tick plays the first frame. The trace is cleared last, so
    // a test sees only the events it raises itself.
    void Start() {
        ui->SetActive(true);
        world.Tick(0.02f);
        trace.clear();
    }

    // The screens whose objects are on, in the order they sit under the UI.
    std::vector<std::string> Open() const {
        std::vector<std::string> open;
        for (engine::Transform* child : ui->transform().children()) {
            // Looks at direct children only and at their own active flag, so a nested menu is not
            // listed. The menu check keeps the HUD out of the result.
            if (child->gameObject().activeSelf() && child->GetComponent<toolkit::UIMenuBase>()) {
                open.push_back(child->gameObject().name);
            }
        }
        return open;
    }
    bool HudOn() const { return root->hud->gameObject().activeSelf(); }

    engine::World world;
    game::AppController* app = nullptr;
    game::CoreController* core = nullptr;
    engine::GameObject* ui = nullptr;
    game::UIRootController* root = nullptr;
    UIMenu* popup = nullptr;
    std::vector<std::string> trace;
};

TEST_F(UIRootControllerTest, CreationSetsEveryGameMenuUpInHierarchyOrder) {
    std::vector<std::string> setups;
    auto* first = Screen<SetupProbe>("First");
    auto* asleep = Screen<SetupProbe>("Asleep");
    auto* nested = world.CreateGameObject("Nest", &asleep->transform())->AddComponent<SetupProbe>();
    for (SetupProbe* probe : {first, asleep, nested}) probe->setups = &setups;
    // Switched off before Start, which makes both this probe and the one nested in it inactive at
    // set-up; they must be set up all the same, parent before child.
    asleep->gameObject().SetActive(false);
    Start();

    EXPECT_EQ(setups, (std::vector<std::string>{"First with app", "Asleep with app", "Nest with app"}));
    // The root has no link of its own to the popup, so the app must reach it through the walk over
    // the menus below the UI.
    EXPECT_EQ(popup->appController.get(), app);
    EXPECT_EQ(root->finish->appController.get(), app);
}

// Whichever of the two components comes first on the UI object, every screen is set up while it is
// still active (the shop looks for its tabs among its active children) and hidden afterwards.
class UIRootControllerOrderTest : public ::testing::TestWithParam<bool> {};

TEST_P(UIRootControllerOrderTest, ScreensAreSetUpWhileActiveThenHidden) {
    const bool rootFirst = GetParam();
    engine::World scene;
    engine::GameObject* canvas = scene.CreateGameObject("UI");
    canvas->SetActive(false);
    game::UIRootController* root = nullptr;
    // The parameter only decides which of the two components is added first; everything else in
    // the scene is the same for both runs.
    if (rootFirst) root = canvas->AddComponent<game::UIRootController>();
    canvas->AddComponent<toolkit::UIMenusController>();
    if (!rootFirst) root = canvas->AddComponent<game::UIRootController>();
    std::vector<std::string> setups;
    SetupProbe* shop = scene.CreateGameObject("Shop", &canvas->transform())->AddComponent<SetupProbe>();
    shop->setups = &setups;
    shop->noteActivity = true;
    root->mainMenu.Reset(scene.CreateGameObject("MainMenu", &canvas->transform())->AddComponent<game::UIMainMenu>());

    engine::LogCapture capture;  // no app in this scene: its complaint is not what is tested
    canvas->SetActive(true);
    // No tick has run yet, so set-up and hiding must both have happened inside SetActive(true), in
    // that order. The tick further down must then open the main menu and leave the shop hidden.
    EXPECT_EQ(setups, (std::vector<std::string>{"Shop without app, active"}));
    EXPECT_FALSE(shop->gameObject().activeSelf());
    scene.Tick(0.02f);
    EXPECT_FALSE(shop->gameObject().activeSelf());
    EXPECT_TRUE(root->mainMenu->gameObject().activeSelf());
}

INSTANTIATE_TEST_SUITE_P(ComponentOrder, UIRootControllerOrderTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "RootFirst" : "MenusControllerFirst";
                         });

TEST_F(UIRootControllerTest, TheFirstFrameOpensTheMainMenuWithTheHud) {
    // Switched off first, so that finding it on afterwards proves the root turned it on.
    root->hud->gameObject().SetActive(false);
    Start();
    EXPECT_EQ(Open(), (std::vector<std::string>{"MainMenu"}));
    EXPECT_TRUE(HudOn());
}

TEST_F(UIRootControllerTest, TheGameFlowDecidesTheScreens) {
    Start();
    // The steps share one world and build on each other: game over lists CoreGame because the step
    // before it opened that screen. Moving or removing a step changes what the following ones
    // should expect.
    const struct {
        const char* event;
        std::function<void()> raise;
        std::vector<std::string> open;  // a stray popup is closed by every change but the game over
        bool hud;
    } steps[] = {
        {"game started", [&] { core->onGameStarted.Invoke(); }, {"CoreGame"}, false},
        {"game over keeps the game under it", [&] { core->onGameOver.Invoke(); },
         {"CoreGame", "GameOver", "ConfirmPopup"}, true},
        {"game continued", [&] { core->onGameContinued.Invoke(); }, {"CoreGame"}, false},
        {"level cleared", [&] { app->onLevelCleared.Invoke(); }, {"Finish"}, true},
        {"game exited", [&] { app->onGameExited.Invoke(); }, {"MainMenu"}, true},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.event);
        // Opened before each event as the stray popup, so its absence from the expected list shows
        // that the event closed it.
        popup->Show();
        step.raise();
        EXPECT_EQ(Open(), step.open);
        EXPECT_EQ(HudOn(), step.hud);
    }
}

TEST_F(UIRootControllerTest, ALevelClearedHidesEveryMenuBeforeTheLevelEndOpens) {
    Start();
    core->onGameStarted.Invoke();
    core->onGameOver.Invoke();
    // Drops the events of the two steps above, leaving only those the cleared level causes.
    trace.clear();
    app->onLevelCleared.Invoke();
    // Menus that are already closed, such as MainMenu, still report a hide. The hides come in
    // hierarchy order and the single show comes last.
    EXPECT_EQ(trace, (std::vector<std::string>{"hide MainMenu", "hide CoreGame", "hide GameOver", "hide Finish",
                                               "hide ConfirmPopup", "show Finish"}));
}

TEST_F(UIRootControllerTest, ScreensThatAreNotSetAreSkipped) {
    // Only the links are emptied; the screen objects stay under the UI, so Open would still notice
    // one that was opened by mistake.
    root->mainMenu.Reset();
    root->coreGame.Reset();
    root->gameOver.Reset();
    root->finish.Reset();
    Start();
    popup->Show();
    core->onGameStarted.Invoke();
    // The popup shown above is gone and the HUD is off, so the event is still acted on although
    // there is no CoreGame link to open.
    EXPECT_TRUE(Open().empty());
    EXPECT_FALSE(HudOn());
    for (auto* event : {&core->onGameOver, &core->onGameContinued}) event->Invoke();
    app->onLevelCleared.Invoke();
    app->onGameExited.Invoke();
    EXPECT_TRUE(Open().empty());
    EXPECT_TRUE(HudOn());
}

TEST_F(UIRootControllerTest, MissingLinksAreReportedAndTheScreensStayUsable) {
    // Each case leaves out exactly one link and names the log line expected for it. A new world
    // per case keeps them independent.
    const struct {
        const char* label;
        bool app, core, menus;
        const char* line;
    } cases[] = {
        {"no app", false, true, true, "UIRootController: no appController set, the screens will not follow the game"},
        {"no core", true, false, true,
         "UIRootController: the appController has no coreGame, the screens will not follow the game"},
        {"no menus controller", true, true, false, "UIRootController: no UIMenusController on its object, screens are not hidden"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        engine::World scene;
        engine::GameObject* game = scene.CreateGameObject("Game");
        game->SetActive(false);
        auto* appController = game->AddComponent<game::AppController>();
        auto* coreController = game->AddComponent<game::CoreController>();
        // The core controller exists in every case, linked or not, because its event is raised at
        // the end of the loop.
        if (c.core) appController->coreGame.Reset(coreController);
        engine::GameObject* canvas = scene.CreateGameObject("UI");
        canvas->SetActive(false);
        if (c.menus) canvas->AddComponent<toolkit::UIMenusController>();
        auto* controller = canvas->AddComponent<game::UIRootController>();
        if (c.app) controller->appController.Reset(appController);
        auto* main = scene.CreateGameObject("MainMenu", &canvas->transform())->AddComponent<game::UIMainMenu>();
        controller->mainMenu.Reset(main);

        // Has to exist before the activation, or a complaint logged while the root wakes would be
        // missed.
        engine::LogCapture capture;
        canvas->SetActive(true);
        scene.Tick(0.02f);
        EXPECT_TRUE(capture.Contains(c.line));
        EXPECT_TRUE(main->gameObject().activeSelf());
        // No check follows these three calls: the case passes if they return normally with a link
        // missing.
        appController->onGameExited.Invoke();
        coreController->onGameStarted.Invoke();
        appController->onLevelCleared.Invoke();
    }
}

}  // namespace
