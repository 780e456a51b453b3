#pragma once
#include <unordered_map>

#include "engine/audio/AudioBackend.h"

namespace engine {

// Plays nothing but keeps every voice's state and position, advanced by the real frame time ×
// pitch: headless runs and tests see sounds start, loop and end exactly as they would be heard.
class SilentAudioBackend : public AudioBackend {
public:
    VoiceId CreateVoice(const AudioClip& clip) override;
    void DestroyVoice(VoiceId voice) override;

    void SetGain(VoiceId voice, float gain) override;
    void SetPitch(VoiceId voice, float pitch) override;
    void SetLoop(VoiceId voice, bool loop) override;

    void Play(VoiceId voice) override;
    void Pause(VoiceId voice) override;
    void Stop(VoiceId voice) override;

    VoiceState State(VoiceId voice) const override;
    float Time(VoiceId voice) const override;

    void Advance(float unscaledDelta) override;

private:
    struct Voice {
        float length = 0;
        float time = 0;
        float pitch = 1;
        bool loop = false;
        VoiceState state = VoiceState::Stopped;
    };

    Voice* Find(VoiceId voice);
    const Voice* Find(VoiceId voice) const;

    std::unordered_map<VoiceId, Voice> voices_;
    VoiceId nextId_ = 1;
};

}  // namespace engine
