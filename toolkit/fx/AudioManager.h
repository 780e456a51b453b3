#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/reflect/Reflect.h"

namespace toolkit {

// The game's sound switches: mutes or restores the effects and music buses of the mixer through
// their exposed volumes, and plays or cross-fades the music.
class AudioManager : public engine::Behaviour {
    GOBBLER_OBJECT(AudioManager, engine::Behaviour, mixer, sfxVolumeParamName, musicVolumeParamName,
                   currentMusicSource)
public:
    static constexpr float kEnabledDecibels = 0.0f;
    static constexpr float kDisabledDecibels = -100.0f;

    engine::Ref<engine::AudioMixer> mixer;
    std::string sfxVolumeParamName;
    std::string musicVolumeParamName;
    engine::Ref<engine::AudioSource> currentMusicSource;
    engine::RoutineHandle crossFadeCoroutine;  // none when no cross-fade runs
    // Earlier music on its way out: a cross-fade takes each one from where it stands to silence and
    // stops it; a fade that starts before the last one ended takes over the sources still going.
    std::vector<engine::Ref<engine::AudioSource>> fadingOut;

    void Setup(bool sfxEnabled, bool musicEnabled);
    void SetMusicEnabled(bool enabled) { SetGroupEnabled(musicVolumeParamName, enabled); }
    void SetSFXEnabled(bool enabled) { SetGroupEnabled(sfxVolumeParamName, enabled); }
    // The group's level as the mixer was authored when enabled, -100 dB when not; a missing mixer
    // or unknown name is logged.
    void SetGroupEnabled(const std::string& paramName, bool enabled);

    // Stops every other music, fading or not.
    void PlayMusic(engine::AudioSource* source);
    void StopCurrentMusic();
    // `newSource` is the current music from this call on; every other music fades out over
    // `duration` seconds of game time and stops.
    void CrossFadeMusic(engine::AudioSource* newSource, float duration);
    // Leaves every source at the volume it has reached.
    void StopCrossFade();

private:
    // The authored level of the group that `paramName` drives, 0 dB when the layout names none.
    float AuthoredDecibels(const std::string& paramName) const;
    engine::Routine CrossFade(engine::Ref<engine::AudioSource> newSource, float duration);
    void StopFadingOut();
};

}  // namespace toolkit
