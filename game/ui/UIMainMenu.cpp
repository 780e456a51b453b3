/*
 * Runs the start screen and its settings menu. OnSetup wires the controls, Start brings the
 * switches and the menu to their initial state, and Show refreshes the texts and asks for the
 * banner on each opening. The switches write straight to the app settings, while play is handed to
 * the app controller.
 */
#include "game/ui/UIMainMenu.h"

#include "engine/math/Saturating.h"
#include "game/core/AnimatorNames.h"
#include "game/services/AppSettings.h"
#include "game/services/VersionUtils.h"
#include "game/services/VorrelAdsController.h"

namespace game {

void UIMainMenu::OnSetup() {
    if (playButton) playButton->onClick.AddListener(this, [this] { StartGame(); });
    if (skinsButton) skinsButton->onClick.AddListener(this, [this] { ShowSkins(); });
    if (settingsButton) settingsButton->onClick.AddListener(this, [this] { ToggleMenu(); });
    if (vibrationToggle) vibrationToggle->onValueChanged.AddListener(this, [this](bool on) { ToggleVibrate(on); });
    if (soundsToggle) soundsToggle->onValueChanged.AddListener(this, [this](bool on) { ToggleAudio(on); });
}

void UIMainMenu::Start() {
    // The switches show the saved settings without writing them back.
    if (AppSettings* settings = AppSettings::Instance()) {
        if (vibrationToggle) vibrationToggle->SetIsOnWithoutNotify(settings->VibrationsEnabled());
        if (soundsToggle) soundsToggle->SetIsOnWithoutNotify(settings->AudioEnabled());
    }
    // Starts folded, whatever value settingsMenuOn was loaded with.
    ToggleMenu(false);
}

void UIMainMenu::Show() {
    UIMenu::Show();
    if (version) version->SetText(VersionUtils::GetVersionData().GetVersionLongName());
    if (appController) {
        if (bestScore) bestScore->Init(appController->GetBestScore());
        // A player level of 4 shows as 5; the saturating add holds at the top of the range instead
        // of overflowing.
        if (level) level->Init(engine::SaturatingAdd(appController->GetPlayerLevel(), 1));
    }
    if (VorrelAdsController* ads = VorrelAdsController::Instance()) ads->ShowBanner();
}

void UIMainMenu::StartGame() {
    if (appController) appController->Go();
}

void UIMainMenu::ShowSkins() {
    Hide();
    if (skins) skins->Show();
}

void UIMainMenu::ToggleMenu(bool on) {
    // Returns before touching the flag, so settingsMenuOn does not claim a state that no animator
    // was told about.
    if (!settingsMenuAnim) return;
    settingsMenuOn = on;
    settingsMenuAnim->SetBool(Anim::MenuVisible, on);
}

// Flips the remembered state, so a first press after Start goes from false to true and unfolds the
// menu.
void UIMainMenu::ToggleMenu() { ToggleMenu(!settingsMenuOn); }

void UIMainMenu::ToggleVibrate(bool on) {
    if (AppSettings* settings = AppSettings::Instance()) settings->SetVibrationsEnabled(on);
}

void UIMainMenu::ToggleAudio(bool on) {
    if (AppSettings* settings = AppSettings::Instance()) settings->SetAudioEnabled(on);
}

}  // namespace game
