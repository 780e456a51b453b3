#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

#include <AL/al.h>
#include <AL/alc.h>

#include "engine/audio/AudioBackend.h"

namespace engine {

// Sound through OpenAL Soft: one AL buffer per clip (uploaded on first use), a pool of AL
// sources shared by the voices. Sources are flat (relative to the listener, no distance
// attenuation); our sounds are interface and effect sounds.
class OpenALAudioBackend : public AudioBackend {
public:
    static constexpr int kMaxVoices = 64;

    // OpenAL on `deviceName` (null: the system's default device), or the silent backend, with one
    // log line, when no device can be opened.
    static std::unique_ptr<AudioBackend> Create(const char* deviceName = nullptr);
    // Makes every world created from now on play through OpenAL. After one failure to open a
    // device it stops trying, so a machine without sound logs it once.
    static void Install();

    ~OpenALAudioBackend() override;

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

private:
    OpenALAudioBackend(ALCdevice* device, ALCcontext* context);

    // Two worlds may each hold a backend; AL calls go to the current context, so claim it first.
    void MakeCurrent() const;
    // The AL source of a voice, with our context current; 0 for an unknown voice.
    ALuint SourceOf(VoiceId voice) const;
    ALuint BufferFor(const AudioClip& clip);
    ALuint TakeSource();

    ALCdevice* device_;
    ALCcontext* context_;
    std::unordered_map<int, ALuint> buffers_;  // by clip instance id: a clip's samples never change
    std::vector<ALuint> freeSources_;
    int sourceCount_ = 0;
    std::unordered_map<VoiceId, ALuint> voices_;
    VoiceId nextId_ = 1;
    bool reportedFull_ = false;
};

}  // namespace engine
