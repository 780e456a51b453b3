#pragma once
#include <cstdint>

namespace engine {

class AudioClip;

// A playing (or paused) sound inside a backend; 0 is no voice.
using VoiceId = uint32_t;

enum class VoiceState { Stopped, Playing, Paused };

// Where sound goes: OpenAL on a machine with a sound device, the silent backend everywhere else.
// Both keep the same state and timing, so game code and tests see the same thing. A voice is
// created stopped at the start of its clip and stays until destroyed; a voice that reaches the end
// of a clip it does not loop is Stopped.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // 0 when the backend cannot take another voice.
    virtual VoiceId CreateVoice(const AudioClip& clip) = 0;
    virtual void DestroyVoice(VoiceId voice) = 0;

    virtual void SetGain(VoiceId voice, float gain) = 0;
    virtual void SetPitch(VoiceId voice, float pitch) = 0;
    virtual void SetLoop(VoiceId voice, bool loop) = 0;

    virtual void Play(VoiceId voice) = 0;   // from where it stands (the start, or where it paused)
    virtual void Pause(VoiceId voice) = 0;
    virtual void Stop(VoiceId voice) = 0;   // and back to the start

    virtual VoiceState State(VoiceId voice) const = 0;
    virtual float Time(VoiceId voice) const = 0;  // seconds into the clip

    // Real seconds since the last call; a backend that plays in real time ignores it.
    virtual void Advance(float unscaledDelta) {}
};

}  // namespace engine
