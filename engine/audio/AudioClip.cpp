/*
 * Turns a sound file into a clip: the extension picks the decoder, and the clip takes over the
 * decoded samples. One loader is registered for both extensions, and lengths are worked out from
 * the samples on request.
 */
#include "engine/audio/AudioClip.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/assets/AssetDatabase.h"
#include "engine/audio/VorbisDecoder.h"
#include "engine/audio/WavDecoder.h"

namespace engine {
namespace {

// The bool exists only so that its initializer registers the loaders during static initialization.
const bool registered = [] {
    AssetDatabase::RegisterFileLoader(".wav", AudioClip::LoadFile);
    AssetDatabase::RegisterFileLoader(".ogg", AudioClip::LoadFile);
    return true;
}();

}  // namespace

AudioClip::AudioClip(std::string clipName, AudioPcm pcm) : pcm_(std::move(pcm)) { name = std::move(clipName); }

std::unique_ptr<AudioClip> AudioClip::LoadFile(const std::string& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot be read";
        return nullptr;
    }
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::filesystem::path path(file);
    const std::string extension = path.extension().string();
    std::optional<AudioPcm> pcm;
    if (extension == ".wav") {
        pcm = DecodeWav(bytes, error);
    } else if (extension == ".ogg") {
        pcm = DecodeVorbis(bytes, error);
    } else {
        // Leaves pcm empty, so this case returns null below just as a failed decode does.
        error = "not a sound file (expected .wav or .ogg)";
    }
    if (!pcm) return nullptr;
    return std::make_unique<AudioClip>(path.stem().string(), std::move(*pcm));
}

// 88200 values in 2 channels are 44100 frames, which at 44100 Hz last 1 second. A
// default-constructed clip gives 0.
float AudioClip::length() const {
    return pcm_.frequency > 0 ? static_cast<float>(samples()) / static_cast<float>(pcm_.frequency) : 0.0f;
}

int AudioClip::samples() const {
    return pcm_.channels > 0 ? static_cast<int>(pcm_.samples.size() / pcm_.channels) : 0;
}

}  // namespace engine
