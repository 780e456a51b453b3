/*
 * Passes the player's vibration and sound switches to the managers that act on them, and writes
 * changes to the saved record. Waking applies the stored values. Each setter takes effect first
 * and saves second, so a change is still felt when there is no record to keep it. One audio switch
 * drives both effects and music.
 */
#include "game/services/AppSettings.h"

#include "engine/core/Log.h"
#include "toolkit/haptics/VibrationManager.h"

namespace game {

void AppSettings::AwakeInstance() {
    toolkit::VibrationManager::MinDelay = 0.05f;
    toolkit::VibrationManager::LogEnabled = false;
    ApplySettings();
}

void AppSettings::ApplySettings() {
    toolkit::VibrationManager::Enabled = VibrationsEnabled();
    ApplyAudio(AudioEnabled());
}

// Without a record (a scene set-up fault) the switches read as on and are not stored.
bool AppSettings::VibrationsEnabled() { return !savedDataController || savedDataController->SavedData().vibrationEnabled; }

bool AppSettings::AudioEnabled() { return !savedDataController || savedDataController->SavedData().audioEnabled; }

void AppSettings::SetVibrationsEnabled(bool enabled) {
    toolkit::VibrationManager::Enabled = enabled;
    if (!savedDataController) {
        engine::Log::Error("AppSettings has no saved data controller: vibration setting not stored", this);
        return;
    }
    savedDataController->SavedData().vibrationEnabled = enabled;
    savedDataController->SaveData();
}

void AppSettings::SetAudioEnabled(bool enabled) {
    ApplyAudio(enabled);
    if (!savedDataController) {
        engine::Log::Error("AppSettings has no saved data controller: audio setting not stored", this);
        return;
    }
    savedDataController->SavedData().audioEnabled = enabled;
    savedDataController->SaveData();
}

void AppSettings::ApplyAudio(bool enabled) {
    // Without an audio manager there is nothing to switch, yet SetAudioEnabled still goes on to
    // store the choice.
    if (!audioManager) return;
    audioManager->SetSFXEnabled(enabled);
    audioManager->SetMusicEnabled(enabled);
}

}  // namespace game
