#pragma once
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "game/meta/SavedDataController.h"
#include "toolkit/fx/AudioManager.h"
#include "toolkit/singletons/UniqueInstance.h"

namespace game {

// The player's sound and vibration switches, kept in the saved record and applied at once.
class AppSettings : public toolkit::UniqueInstance<AppSettings> {
    GOBBLER_OBJECT(AppSettings, toolkit::UniqueInstance<AppSettings>, savedDataController, audioManager)
public:
    engine::Ref<SavedDataController> savedDataController;
    engine::Ref<toolkit::AudioManager> audioManager;  // optional

    // Hands the stored switches to the vibration and the sound; also after the record was replaced.
    void ApplySettings();
    bool VibrationsEnabled();
    void SetVibrationsEnabled(bool enabled);
    bool AudioEnabled();
    void SetAudioEnabled(bool enabled);

protected:
    void AwakeInstance() override;

private:
    void ApplyAudio(bool enabled);
};

}  // namespace game
