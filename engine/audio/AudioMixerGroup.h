#pragma once
#include <string>

#include "engine/assets/Asset.h"

namespace engine {

class AudioMixer;

// One bus of a mixer: sources routed to it are scaled by its volume and by every group above it.
// Groups belong to their mixer; data reaches one as "@mixers/GameMixer#SFX".
class AudioMixerGroup : public Asset {
public:
    float volume = 0;  // dB

    const char* TypeName() const override { return "AudioMixerGroup"; }

    AudioMixer* audioMixer() const { return mixer_; }
    AudioMixerGroup* parent() const { return parent_; }
    // Linear gain: the product of the dB gains of this group and all its ancestors.
    float EffectiveGain() const;

private:
    friend class AudioMixer;
    AudioMixer* mixer_ = nullptr;
    AudioMixerGroup* parent_ = nullptr;
};

}  // namespace engine
