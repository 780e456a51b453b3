#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace engine {

class AudioClip;
class AudioSource;

// The world's sound: the voices its audio sources play, kept in step with the sources' settings.
// Time passes on the real clock; every frame, first the elapsed real time reaches the backend and
// finished voices are let go, then (after the frame's scripts) volumes, pitches and loops are pushed.
class AudioSystem : public WorldSystem {
public:
    using BackendFactory = std::function<std::unique_ptr<AudioBackend>()>;

    // How worlds made from now on get their backend. Unset (or null) means the silent backend; the
    // windowed game installs OpenAL at start-up.
    static void SetBackendFactory(BackendFactory factory);

    AudioSystem();
    ~AudioSystem() override;

    AudioBackend& backend() { return *backend_; }

    void OnInput(World&) override;
    void OnDraw(World&) override;

    // The commands of AudioSource; use those.
    void Play(AudioSource& source);
    void PlayOneShot(AudioSource& source, const AudioClip& clip, float volumeScale);
    void Stop(AudioSource& source);
    void Pause(AudioSource& source);
    void UnPause(AudioSource& source);
    bool IsPlaying(const AudioSource& source) const;
    float PlaybackTime(const AudioSource& source) const;

private:
    struct Voice {
        VoiceId id;
        Ref<AudioSource> owner;
        float volumeScale;
        bool oneShot;
    };

    void StartVoice(AudioSource& source, const AudioClip& clip, float volumeScale, bool oneShot);
    void PushSettings(const Voice& voice, const AudioSource& source);
    const Voice* MainVoice(const AudioSource& source) const;
    void ReleaseVoices(const std::function<bool(const Voice&)>& shouldRelease);

    std::unique_ptr<AudioBackend> backend_;
    std::vector<Voice> voices_;
};

}  // namespace engine
