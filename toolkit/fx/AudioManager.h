#pragma once
#include <string>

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

    void Setup(bool sfxEnabled, bool musicEnabled);
    void SetMusicEnabled(bool enabled) { SetGroupEnabled(musicVolumeParamName, enabled); }
    void SetSFXEnabled(bool enabled) { SetGroupEnabled(sfxVolumeParamName, enabled); }
    // 0 dB when enabled, -100 dB when not; a missing mixer or unknown name is logged.
    void SetGroupEnabled(const std::string& paramName, bool enabled);

    void PlayMusic(engine::AudioSource* source);
    void StopCurrentMusic();
    // `newSource` is the current music from this call on; the old one fades out over `duration`
    // seconds of game time and stops.
    void CrossFadeMusic(engine::AudioSource* newSource, float duration);
    void StopCrossFade();

private:
    engine::Routine CrossFade(engine::Ref<engine::AudioSource> oldSource, engine::Ref<engine::AudioSource> newSource,
                              float duration);
};

}  // namespace toolkit
