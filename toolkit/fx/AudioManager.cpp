/*
 * Switches mixer groups between their authored level and mute, and moves from one music source to
 * another at once or by a cross-fade. A cross-fade is a coroutine that changes volumes frame by
 * frame, while currentMusicSource already names the incoming music and fadingOut holds the
 * outgoing ones. These two and the routine handle are shared state, so PlayMusic and
 * CrossFadeMusic stop a running fade before they change either.
 */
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
    if (!mixer->SetFloat(paramName, enabled ? AuthoredDecibels(paramName) : kDisabledDecibels)) {
        engine::Log::Warning("AudioManager: the mixer has no exposed parameter \"" + paramName + "\"", this);
    }
}

float AudioManager::AuthoredDecibels(const std::string& paramName) const {
    // Read from the layout, not from the live value: that one may be the muted level already.
    for (const auto& parameter : mixer->exposedParameters) {
        if (parameter.name != paramName) continue;
        for (const auto& group : mixer->groups) {
            if (group.name == parameter.group) return group.volume;
        }
    }
    return kEnabledDecibels;
}

// The fade has to stop first, or its routine would go on writing volumes to sources that are
// stopped here. A null source just silences the music.
void AudioManager::PlayMusic(engine::AudioSource* source) {
    StopCrossFade();
    StopFadingOut();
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
    // The outgoing music joins sources left over from an interrupted fade, each still at the
    // volume it had reached.
    if (currentMusicSource && currentMusicSource.get() != newSource) fadingOut.push_back(currentMusicSource);
    // Fading back into music on its way out keeps it.
    std::erase_if(fadingOut, [newSource](const auto& source) { return !source || source.get() == newSource; });
    currentMusicSource.Reset(newSource);
    crossFadeCoroutine = StartRoutine(CrossFade(currentMusicSource, duration));
    // A fade without length is over before StartRoutine returns.
    if (!IsRoutineRunning(crossFadeCoroutine)) crossFadeCoroutine = {};
}

void AudioManager::StopCrossFade() {
    if (crossFadeCoroutine) StopRoutine(crossFadeCoroutine);
    crossFadeCoroutine = {};
}

void AudioManager::StopFadingOut() {
    for (const auto& source : fadingOut) {
        if (!source) continue;
        source->volume = 0;
        source->Stop();
    }
    fadingOut.clear();
}

engine::Routine AudioManager::CrossFade(engine::Ref<engine::AudioSource> newSource, float duration) {
    // A copy whose order matches startVolumes, so index i means the same source for the whole
    // fade.
    const std::vector<engine::Ref<engine::AudioSource>> outgoing = fadingOut;
    std::vector<float> startVolumes;
    for (const auto& source : outgoing) startVolumes.push_back(source ? source->volume : 0.0f);
    if (newSource) newSource->Play();
    // Half a second into a two-second fade, a source that began at 0.8 is at 0.6 and the new one
    // at 0.25. A duration of zero skips the loop, so nothing is divided by it.
    for (float t = 0; t < duration; t += engine::Time::deltaTime) {
        for (size_t i = 0; i < outgoing.size(); ++i) {
            if (outgoing[i]) outgoing[i]->volume = startVolumes[i] * (1 - t / duration);
        }
        if (newSource) newSource->volume = t / duration;
        co_await engine::EndOfFrame();
    }
    StopFadingOut();
    // The last step of the loop falls just short of full volume.
    if (newSource) newSource->volume = 1;
    crossFadeCoroutine = {};
}

}  // namespace toolkit
