/*
 * Simulates playback with a map from voice id to a small record of length, position, pitch, loop
 * flag and state. Positions move only in Advance, so the caller must call it regularly for sounds
 * to end. Calls with an unknown id do nothing, or read as stopped at time zero.
 */
#include "engine/audio/SilentAudioBackend.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"

namespace engine {

VoiceId SilentAudioBackend::CreateVoice(const AudioClip& clip) {
    // Ids start at 1, leaving 0 free for the "no voice" result AudioSystem checks for.
    const VoiceId id = nextId_++;
    voices_[id].length = clip.length();
    return id;
}

void SilentAudioBackend::DestroyVoice(VoiceId voice) { voices_.erase(voice); }

// Nothing is heard, so there is no loudness to keep.
void SilentAudioBackend::SetGain(VoiceId, float) {}

void SilentAudioBackend::SetPitch(VoiceId voice, float pitch) {
    if (Voice* v = Find(voice)) v->pitch = std::max(0.0f, pitch);
}

void SilentAudioBackend::SetLoop(VoiceId voice, bool loop) {
    if (Voice* v = Find(voice)) v->loop = loop;
}

void SilentAudioBackend::Play(VoiceId voice) {
    if (Voice* v = Find(voice)) v->state = VoiceState::Playing;
}

void SilentAudioBackend::Pause(VoiceId voice) {
    // A stopped voice stays stopped; marking it paused would let a later UnPause start it.
    if (Voice* v = Find(voice); v && v->state == VoiceState::Playing) v->state = VoiceState::Paused;
}

void SilentAudioBackend::Stop(VoiceId voice) {
    if (Voice* v = Find(voice)) {
        v->state = VoiceState::Stopped;
        v->time = 0;
    }
}

VoiceState SilentAudioBackend::State(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v ? v->state : VoiceState::Stopped;
}

float SilentAudioBackend::Time(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v ? v->time : 0.0f;
}

void SilentAudioBackend::Advance(float unscaledDelta) {
    for (auto& [id, v] : voices_) {
        if (v.state != VoiceState::Playing) continue;
        v.time += unscaledDelta * v.pitch;
        if (v.time < v.length) continue;
        if (v.loop) {
            // Keeps the overshoot: a 2 s clip at 1.9 s advanced by 0.2 s continues at about 0.1 s.
            // An empty clip is held at 0, since fmod by zero gives NaN.
            v.time = v.length > 0 ? std::fmod(v.time, v.length) : 0.0f;
        } else {
            v.state = VoiceState::Stopped;
            v.time = 0;
        }
    }
}

SilentAudioBackend::Voice* SilentAudioBackend::Find(VoiceId voice) {
    auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : &it->second;
}

const SilentAudioBackend::Voice* SilentAudioBackend::Find(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : &it->second;
}

}  // namespace engine
