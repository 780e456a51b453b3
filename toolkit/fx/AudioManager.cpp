#include "toolkit/fx/AudioManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace toolkit {

void AudioManager::Setup(bool sfxEnabled, bool musicEnabled) {
    SetMusicEnabled(musicEnabled);
    SetSFXEnabled(sfxEnabled);
}

void AudioManager::SetGroupEnabled(const std::string& paramName, bool enabled) {
    if (!mixer) {
        engine::Log::Warning("AudioManager: no mixer to set \"" + paramName + "\" on", this);
        return;
    }
    if (!mixer->SetFloat(paramName, enabled ? kEnabledDecibels : kDisabledDecibels)) {
        engine::Log::Warning("AudioManager: the mixer has no exposed parameter \"" + paramName + "\"", this);
    }
}

void AudioManager::PlayMusic(engine::AudioSource* source) {
    StopCrossFade();
    StopCurrentMusic();
    if (!source) return;
    source->volume = 1;
    source->Play();
    currentMusicSource.Reset(source);
}

void AudioManager::StopCurrentMusic() {
    if (currentMusicSource) currentMusicSource->Stop();
    currentMusicSource.Reset();
}

void AudioManager::CrossFadeMusic(engine::AudioSource* newSource, float duration) {
    StopCrossFade();
    engine::Ref<engine::AudioSource> oldSource = currentMusicSource;
    currentMusicSource.Reset(newSource);
    crossFadeCoroutine = StartRoutine(CrossFade(oldSource, currentMusicSource, duration));
    // A fade without length is over before StartRoutine returns.
    if (!IsRoutineRunning(crossFadeCoroutine)) crossFadeCoroutine = {};
}

void AudioManager::StopCrossFade() {
    if (crossFadeCoroutine) StopRoutine(crossFadeCoroutine);
    crossFadeCoroutine = {};
}

engine::Routine AudioManager::CrossFade(engine::Ref<engine::AudioSource> oldSource,
                                        engine::Ref<engine::AudioSource> newSource, float duration) {
    if (newSource) newSource->Play();
    for (float t = 0; t < duration; t += engine::Time::deltaTime) {
        if (oldSource) oldSource->volume = 1 - t / duration;
        if (newSource) newSource->volume = t / duration;
        co_await engine::EndOfFrame();
    }
    // Fading into the music already playing must not silence it.
    if (oldSource && oldSource != newSource) oldSource->Stop();
    // The last step of the loop falls just short of full volume.
    if (newSource) newSource->volume = 1;
    crossFadeCoroutine = {};
}

}  // namespace toolkit
