#pragma once
#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/ui/UIMenu.h"
#include "toolkit/ui/TextWrapper.h"
#include "toolkit/ui/UIIncrementableCounter.h"

namespace game {

// The start screen: version, best score and the level to play, the play and skins buttons and a
// foldable settings menu with the vibration and sound switches.
class UIMainMenu : public UIMenu {
    GOBBLER_OBJECT(UIMainMenu, UIMenu, version, level, bestScore, vibrationToggle, soundsToggle, settingsMenuAnim,
                   skins, settingsMenuOn, playButton, skinsButton, settingsButton)
public:
    engine::Ref<toolkit::TextWrapper> version;
    engine::Ref<toolkit::UIIncrementableCounter> level;      // player level + 1
    engine::Ref<toolkit::UIIncrementableCounter> bestScore;
    engine::Ref<engine::Toggle> vibrationToggle;
    engine::Ref<engine::Toggle> soundsToggle;
    engine::Ref<engine::Animator> settingsMenuAnim;  // bool "visible"
    engine::Ref<UIMenu> skins;                       // the skins shop
    bool settingsMenuOn = false;
    // The buttons, wired at set-up; any may be left out.
    engine::Ref<engine::Button> playButton;
    engine::Ref<engine::Button> skinsButton;
    engine::Ref<engine::Button> settingsButton;

    void OnSetup() override;
    void Start() override;
    void Show() override;

    void StartGame();
    void ShowSkins();
    void ToggleMenu(bool on);
    void ToggleMenu();
    void ToggleVibrate(bool on);
    void ToggleAudio(bool on);
};

}  // namespace game
