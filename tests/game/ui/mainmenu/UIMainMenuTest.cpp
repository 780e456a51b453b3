/*
 * Checks the main menu against the saved record and the settings: what it displays when shown,
 * what its first frame sets up, and what its buttons and switches change. The fixture creates the
 * menu bare and calls Setup once; each test then adds only the widgets it needs. Tests that click
 * a button or flip a switch call Setup again after wiring it, because that is where the menu
 * attaches its handlers. Where the first frame matters, a single tick runs it.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/ui/Toggle.h"
#include "game/core/CoreController.h"
#include "game/services/VersionData.h"
#include "game/ui/UIMainMenu.h"
#include "tests/game/ui/mainmenu/MainMenuTestSupport.h"

namespace mainmenutest {
namespace {

using game::SavedDataTUType;

class UIMainMenuTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        menu = Screen<game::UIMainMenu>("MainMenu");
        menu->Setup(app);
        // The menu folds and unfolds its settings through this one parameter, so the controller
        // must declare it under the same name and as a Bool.
        settingsController.parameters = {{"visible", engine::AnimatorControllerParameterType::Bool}};
    }
    engine::Animator* AddSettingsAnimator() {
        auto* animator = world.CreateGameObject("Settings", &menu->transform())->AddComponent<engine::Animator>();
        animator->runtimeAnimatorController.Reset(&settingsController);
        menu->settingsMenuAnim.Reset(animator);
        return animator;
    }
    engine::Toggle* AddToggle(const std::string& name) {
        return world.CreateGameObject(name, &menu->transform())->AddComponent<engine::Toggle>();
    }

    game::UIMainMenu* menu = nullptr;
    // Animators made by AddSettingsAnimator refer to this member instead of owning a copy.
    engine::AnimatorController settingsController;
};

TEST_F(UIMainMenuTest, ShowingPutsTheVersionTheBestScoreAndTheLevelToPlayInPlace) {
    record().inventory.SetCount(SavedDataTUType::BEST_SCORE_DEFAULT, 1234);
    // LEVEL_IDX counts from 0 and the menu shows levels from 1, so a stored 6 is displayed as 7.
    record().inventory.SetCount(SavedDataTUType::LEVEL_IDX, 6);
    menu->version.Reset(world.CreateGameObject("Version", &menu->transform())->AddComponent<toolkit::TextWrapper>());
    menu->bestScore.Reset(world.CreateGameObject("Best", &menu->transform())->AddComponent<toolkit::UIIncrementableCounter>());
    menu->level.Reset(world.CreateGameObject("Level", &menu->transform())->AddComponent<toolkit::UIIncrementableCounter>());
    // Hidden first, so that Show has to activate the menu as well as fill it in.
    menu->gameObject().SetActive(false);

    menu->Show();
    EXPECT_TRUE(menu->gameObject().activeSelf());
    EXPECT_EQ(menu->version->text(), game::VersionData{}.GetVersionLongName());  // no Version asset here
    // Set at once, not counted up to.
    EXPECT_EQ(menu->bestScore->currentValue, 1234);
    EXPECT_EQ(menu->level->currentValue, 7);
}

TEST_F(UIMainMenuTest, TheFirstFrameShowsTheSavedSwitchesAndFoldsTheSettings) {
    settings->SetVibrationsEnabled(false);
    settings->SetAudioEnabled(true);
    engine::Toggle* vibration = AddToggle("Vibration");
    engine::Toggle* sound = AddToggle("Sound");
    // The opposite of the saved setting, so the first frame has to change it. Writing the field
    // directly sets the state without going through SetIsOn.
    sound->isOn = false;
    menu->vibrationToggle.Reset(vibration);
    menu->soundsToggle.Reset(sound);
    engine::Animator* animator = AddSettingsAnimator();
    // The flag and the animator both start unfolded, so a first frame that reset only one of them
    // would be noticed.
    animator->SetBool("visible", true);
    menu->settingsMenuOn = true;
    // The setters above may have saved already, so counting starts again just before the frame
    // under test.
    saves = 0;

    world.Tick(0.02f);
    EXPECT_FALSE(vibration->isOn);
    EXPECT_TRUE(sound->isOn);
    EXPECT_EQ(saves, 0);  // showing the switches writes nothing back
    EXPECT_FALSE(menu->settingsMenuOn);
    EXPECT_FALSE(animator->GetBool("visible"));
}

TEST_F(UIMainMenuTest, TheSettingsButtonUnfoldsAndFoldsTheMenu) {
    engine::Animator* animator = AddSettingsAnimator();
    engine::Button* button = MakeButton("SettingsButton");
    menu->settingsButton.Reset(button);
    menu->Setup(app);
    // The first frame folds the settings, so it has to be over before the clicks; otherwise it
    // could undo the first one.
    world.Tick(0.02f);

    for (bool expected : {true, false, true}) {
        Click(*button);
        EXPECT_EQ(menu->settingsMenuOn, expected);
        EXPECT_EQ(animator->GetBool("visible"), expected);
    }
}

TEST_F(UIMainMenuTest, WithoutASettingsAnimationTheMenuStaysAsItIs) {
    // With no animator both forms do nothing: neither the flip nor the explicit request to open
    // may set the flag, which would then claim a menu that never unfolded.
    menu->ToggleMenu();
    menu->ToggleMenu(true);
    EXPECT_FALSE(menu->settingsMenuOn);
}

TEST_F(UIMainMenuTest, TheSwitchesWriteTheSettings) {
    engine::Toggle* vibration = AddToggle("Vibration");
    engine::Toggle* sound = AddToggle("Sound");
    menu->vibrationToggle.Reset(vibration);
    menu->soundsToggle.Reset(sound);
    menu->Setup(app);
    // The first frame copies the settings into the switches, so it must come before the steps flip
    // them.
    world.Tick(0.02f);

    const struct {
        engine::Toggle* toggle;
        bool on;
        bool vibrations, audio;
    } steps[] = {{vibration, false, false, true}, {sound, false, false, false}, {vibration, true, true, false}};
    for (const auto& step : steps) {
        step.toggle->SetIsOn(step.on);
        EXPECT_EQ(settings->VibrationsEnabled(), step.vibrations);
        EXPECT_EQ(settings->AudioEnabled(), step.audio);
        EXPECT_EQ(record().vibrationEnabled, step.vibrations);
    }
}

TEST_F(UIMainMenuTest, TheSkinsButtonSwapsTheMenuForTheShop) {
    // A plain UIMenu is enough here, as the main menu only has to show it.
    auto* shop = Screen<game::UIMenu>("Skins");
    shop->gameObject().SetActive(false);
    menu->skins.Reset(shop);
    engine::Button* button = MakeButton("SkinsButton");
    menu->skinsButton.Reset(button);
    menu->Setup(app);

    Click(*button);
    EXPECT_FALSE(menu->gameObject().activeSelf());
    EXPECT_TRUE(shop->gameObject().activeSelf());
}

}  // namespace
}  // namespace mainmenutest
