#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflect.h"

namespace engine {

class AudioSystem;

// Plays clips into a mixer group. With `playOnAwake` it starts whenever it becomes enabled;
// disabling it stops it. Playback runs on the real clock, so slow motion does not stretch sounds
// (change `pitch` for that).
class AudioSource : public Behaviour {
    GOBBLER_OBJECT(AudioSource, Behaviour, clip, outputAudioMixerGroup, mute, playOnAwake, loop, volume, pitch,
                   spatialBlend)
public:
    Ref<AudioClip> clip;
    Ref<AudioMixerGroup> outputAudioMixerGroup;  // none: straight to the output
    bool mute = false;
    bool playOnAwake = true;
    bool loop = false;
    float volume = 1;        // linear, 0..1
    float pitch = 1;         // playback speed; 2 plays twice as fast and an octave up
    float spatialBlend = 0;  // 0 flat, 1 fully positioned in the scene

    // Starts `clip` from the beginning (restarts it if it was playing).
    void Play();
    // Stops the clip and every one-shot.
    void Stop();
    void Pause();
    void UnPause();
    // Plays `oneShotClip` once over whatever is playing, at `volume` × `volumeScale`.
    void PlayOneShot(AudioClip* oneShotClip, float volumeScale = 1);

    // True while the clip or a one-shot is audible (a paused source is not playing).
    bool isPlaying() const;
    // Seconds into `clip` (0 when stopped).
    float time() const;
    // What the output is given: `volume` × the gain of the mixer group chain, 0 when muted.
    float EffectiveGain() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    // The system of this source's world when the source may play; warns otherwise.
    AudioSystem* PlayableSystem(const char* action);
    AudioSystem* ExistingSystem() const;
};

}  // namespace engine
