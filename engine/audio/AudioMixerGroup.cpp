/*
 * Walks the parent links to the top group; multiplying linear gains equals adding their decibels.
 */
#include "engine/audio/AudioMixerGroup.h"

#include "engine/audio/Decibels.h"

namespace engine {

float AudioMixerGroup::EffectiveGain() const {
    float gain = 1.0f;
    for (const AudioMixerGroup* group = this; group; group = group->parent_) gain *= DecibelsToGain(group->volume);
    return gain;
}

}  // namespace engine
