#include "engine/audio/VorbisDecoder.h"

#include <cstdlib>
#include <limits>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace engine {

std::optional<AudioPcm> DecodeVorbis(std::span<const uint8_t> bytes, std::string& error) {
    if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
        error = "file too large";
        return std::nullopt;
    }
    int channels = 0;
    int frequency = 0;
    short* decoded = nullptr;
    const int frames = stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()), &channels, &frequency, &decoded);
    if (frames < 0 || !decoded) {
        error = "not a valid Ogg Vorbis stream";
        return std::nullopt;
    }
    if (channels != 1 && channels != 2) {
        std::free(decoded);
        error = "unsupported channel count: " + std::to_string(channels);
        return std::nullopt;
    }
    AudioPcm pcm;
    pcm.channels = channels;
    pcm.frequency = frequency;
    pcm.samples.assign(decoded, decoded + static_cast<size_t>(frames) * channels);
    std::free(decoded);
    return pcm;
}

}  // namespace engine
