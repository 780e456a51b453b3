/*
 * Keeps a list of backend voices, each tied to the audio source that asked for it. Play and
 * PlayOneShot both go through StartVoice, which creates a voice, records it, pushes its settings
 * and starts it. Voices leave the list through ReleaseVoices, so the backend's voice and the list
 * entry go together.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Built on first use, so a factory can be set even while other globals are still being
// initialised.
AudioSystem::BackendFactory& Factory() {
    static AudioSystem::BackendFactory factory;
    return factory;
}

}  // namespace

void AudioSystem::SetBackendFactory(BackendFactory factory) { Factory() = std::move(factory); }

AudioSystem::AudioSystem() {
    // After these two lines backend_ is non-null, which the other methods rely on without
    // checking.
    if (Factory()) backend_ = Factory()();
    if (!backend_) backend_ = std::make_unique<SilentAudioBackend>();
}

AudioSystem::~AudioSystem() {
    for (const Voice& voice : voices_) backend_->DestroyVoice(voice.id);
}

void AudioSystem::OnInput(World&) {
    // Advance comes first, so a voice that ends within this step already reads as Stopped below.
    // Paused voices are kept.
    backend_->Advance(Time::unscaledDeltaTime);
    ReleaseVoices([this](const Voice& voice) { return backend_->State(voice.id) == VoiceState::Stopped; });
}

// After LateUpdate, so every change the frame's scripts made is heard from this frame on.
void AudioSystem::OnDraw(World&) {
    // Voices whose owner is gone must go first, because the loop below dereferences the owner.
    ReleaseVoices([](const Voice& voice) { return !voice.owner; });
    for (const Voice& voice : voices_) PushSettings(voice, *voice.owner);
}

void AudioSystem::Play(AudioSource& source) {
    // Only the source's main voice is replaced; its one-shots play on. This keeps at most one main
    // voice per source, as MainVoice expects, and it happens even when the source has no clip.
    ReleaseVoices([&](const Voice& voice) { return !voice.oneShot && voice.owner == &source; });
    if (const AudioClip* clip = source.clip.get()) StartVoice(source, *clip, 1.0f, false);
}

void AudioSystem::PlayOneShot(AudioSource& source, const AudioClip& clip, float volumeScale) {
    StartVoice(source, clip, volumeScale, true);
}

void AudioSystem::Stop(AudioSource& source) {
    ReleaseVoices([&](const Voice& voice) { return voice.owner == &source; });
}

void AudioSystem::Pause(AudioSource& source) {
    for (const Voice& voice : voices_) {
        if (voice.owner == &source) backend_->Pause(voice.id);
    }
}

void AudioSystem::UnPause(AudioSource& source) {
    for (const Voice& voice : voices_) {
        // Playing voices are skipped because starting one again could restart it from the
        // beginning.
        if (voice.owner == &source && backend_->State(voice.id) == VoiceState::Paused) backend_->Play(voice.id);
    }
}

bool AudioSystem::IsPlaying(const AudioSource& source) const {
    return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& voice) {
        return voice.owner == &source && backend_->State(voice.id) == VoiceState::Playing;
    });
}

float AudioSystem::PlaybackTime(const AudioSource& source) const {
    const Voice* voice = MainVoice(source);
    return voice ? backend_->Time(voice->id) : 0.0f;
}

void AudioSystem::StartVoice(AudioSource& source, const AudioClip& clip, float volumeScale, bool oneShot) {
    const VoiceId id = backend_->CreateVoice(clip);
    // An id of 0 means the backend made no voice, so nothing is recorded.
    if (id == 0) return;
    voices_.push_back(Voice{id, Ref<AudioSource>(&source), volumeScale, oneShot});
    PushSettings(voices_.back(), source);
    backend_->Play(id);
}

void AudioSystem::PushSettings(const Voice& voice, const AudioSource& source) {
    backend_->SetGain(voice.id, source.EffectiveGain() * voice.volumeScale);
    backend_->SetPitch(voice.id, source.pitch);
    // A looping one-shot would never reach Stopped, so OnInput would never release it.
    backend_->SetLoop(voice.id, !voice.oneShot && source.loop);
}

const AudioSystem::Voice* AudioSystem::MainVoice(const AudioSource& source) const {
    for (const Voice& voice : voices_) {
        if (!voice.oneShot && voice.owner == &source) return &voice;
    }
    return nullptr;
}

void AudioSystem::ReleaseVoices(const std::function<bool(const Voice&)>& shouldRelease) {
    std::erase_if(voices_, [&](const Voice& voice) {
        if (!shouldRelease(voice)) return false;
        backend_->DestroyVoice(voice.id);
        return true;
    });
}

}  // namespace engine
