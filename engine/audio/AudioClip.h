#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/audio/AudioPcm.h"

namespace engine {

// A sound read from a .wav or .ogg file under assets/, decoded once into 16-bit PCM that the
// backend uploads. Loaded through the asset database: "@sounds/pop".
class AudioClip : public Asset {
public:
    AudioClip() = default;
    AudioClip(std::string clipName, AudioPcm pcm);

    // Decodes a .wav or .ogg file; null with `error` set when it cannot be read.
    static std::unique_ptr<AudioClip> LoadFile(const std::string& file, std::string& error);

    const char* TypeName() const override { return "AudioClip"; }

    float length() const;  // seconds
    int frequency() const { return pcm_.frequency; }
    int channels() const { return pcm_.channels; }
    int samples() const;  // frames, i.e. samples per channel
    // Interleaved 16-bit frames.
    const std::vector<int16_t>& pcm() const { return pcm_.samples; }

private:
    AudioPcm pcm_;
};

}  // namespace engine
