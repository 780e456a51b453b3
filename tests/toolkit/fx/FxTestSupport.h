#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/World.h"

namespace fxtest {

// A silent clip of `seconds` at 1 kHz: the silent backend plays it for exactly that long.
inline std::unique_ptr<engine::AudioClip> MakeClip(float seconds, std::string name) {
    engine::AudioPcm pcm;
    pcm.channels = 1;
    pcm.frequency = 1000;
    pcm.samples.assign(static_cast<size_t>(seconds * 1000.0f + 0.5f), 0);
    return std::make_unique<engine::AudioClip>(std::move(name), std::move(pcm));
}

inline void RunFrames(engine::World& world, int frames, float delta) {
    for (int i = 0; i < frames; ++i) world.Tick(delta);
}

}  // namespace fxtest
