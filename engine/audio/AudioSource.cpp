/*
 * Forwards playback calls to the AudioSystem of the source's world, which does the playing and
 * keeps the position. Starting a sound goes through PlayableSystem, which can refuse with a
 * warning; the other calls use ExistingSystem and quietly do nothing without a system.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

void AudioSource::Play() {
    if (AudioSystem* system = PlayableSystem("play")) system->Play(*this);
}

void AudioSource::Stop() {
    if (AudioSystem* system = ExistingSystem()) system->Stop(*this);
}

void AudioSource::Pause() {
    if (AudioSystem* system = ExistingSystem()) system->Pause(*this);
}

void AudioSource::UnPause() {
    if (AudioSystem* system = ExistingSystem()) system->UnPause(*this);
}

void AudioSource::PlayOneShot(AudioClip* oneShotClip, float volumeScale) {
    if (!IsAlive(oneShotClip)) {
        Log::Warning("AudioSource: PlayOneShot was called without a clip", this);
        return;
    }
    if (AudioSystem* system = PlayableSystem("play a one-shot")) system->PlayOneShot(*this, *oneShotClip, volumeScale);
}

bool AudioSource::isPlaying() const {
    const AudioSystem* system = ExistingSystem();
    return system && system->IsPlaying(*this);
}

float AudioSource::time() const {
    const AudioSystem* system = ExistingSystem();
    return system ? system->PlaybackTime(*this) : 0.0f;
}

float AudioSource::EffectiveGain() const {
    if (mute) return 0.0f;
    const AudioMixerGroup* group = outputAudioMixerGroup.get();
    // A volume of 0.5 into a group chain with gain 0.5 gives 0.25.
    return volume * (group ? group->EffectiveGain() : 1.0f);
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

// Stop does not ask whether the source is enabled, so it still works while the source is being
// disabled.
void AudioSource::OnDisable() { Stop(); }

// The action completes the warning, as in "cannot play while the source is disabled". A source
// with no world or in a template world gets the same text.
AudioSystem* AudioSource::PlayableSystem(const char* action) {
    World* owner = world();
    if (!owner || owner->isTemplateWorld() || !isActiveAndEnabled()) {
        Log::Warning(std::string("AudioSource: cannot ") + action + " while the source is disabled", this);
        return nullptr;
    }
    return &owner->System<AudioSystem>();
}

AudioSystem* AudioSource::ExistingSystem() const {
    World* owner = world();
    return owner ? owner->FindSystem<AudioSystem>() : nullptr;
}

}  // namespace engine
