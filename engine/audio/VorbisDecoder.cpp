#include "engine/audio/VorbisDecoder.h"

#include <limits>
#include <memory>
#include <vector>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace engine {
namespace {

// Everything the decoder allocates comes out of this block: ordinary streams need a few hundred
// kilobytes, and a hostile header asking for huge codebooks fails to open instead.
constexpr int kDecoderMemory = 2 << 20;
constexpr int kMaxRate = 192000;
// Clips are decoded whole: five minutes at 48 kHz is more than any music loop of ours.
constexpr uint64_t kMaxFrames = 48000 * 300;

struct Close {
    void operator()(stb_vorbis* v) const { stb_vorbis_close(v); }
};

std::string TooLong() {
    return "too long: more than " + std::to_string(kMaxFrames) + " frames (5 minutes at 48 kHz)";
}

}  // namespace

std::optional<AudioPcm> DecodeVorbis(std::span<const uint8_t> bytes, std::string& error) {
    if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
        error = "file too large";
        return std::nullopt;
    }
    std::vector<char> memory(kDecoderMemory);
    const stb_vorbis_alloc alloc{memory.data(), kDecoderMemory};
    int status = 0;
    const std::unique_ptr<stb_vorbis, Close> stream(
        stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &status, &alloc));
    if (!stream) {
        error = status == VORBIS_outofmem ? "its set-up needs more than " + std::to_string(kDecoderMemory >> 20) + " MB"
                                          : "not a valid Ogg Vorbis stream";
        return std::nullopt;
    }
    // The header says what the stream holds; check it before decoding a single frame.
    const stb_vorbis_info info = stb_vorbis_get_info(stream.get());
    if (info.channels != 1 && info.channels != 2) {
        error = "unsupported channel count: " + std::to_string(info.channels);
        return std::nullopt;
    }
    if (info.sample_rate < 1 || info.sample_rate > static_cast<unsigned>(kMaxRate)) {
        error = "unsupported sample rate: " + std::to_string(info.sample_rate);
        return std::nullopt;
    }
    if (stb_vorbis_stream_length_in_samples(stream.get()) > kMaxFrames) {
        error = TooLong();
        return std::nullopt;
    }
    AudioPcm pcm;
    pcm.channels = info.channels;
    pcm.frequency = static_cast<int>(info.sample_rate);
    // The stated length may lie, so the limit holds while decoding too.
    std::vector<short> block(4096 * static_cast<size_t>(info.channels));
    for (;;) {
        const int frames = stb_vorbis_get_samples_short_interleaved(stream.get(), info.channels, block.data(),
                                                                    static_cast<int>(block.size()));
        if (frames <= 0) break;
        if (pcm.samples.size() / info.channels + static_cast<size_t>(frames) > kMaxFrames) {
            error = TooLong();
            return std::nullopt;
        }
        pcm.samples.insert(pcm.samples.end(), block.begin(), block.begin() + static_cast<size_t>(frames) * info.channels);
    }
    if (pcm.samples.empty() && stb_vorbis_get_error(stream.get()) != VORBIS__no_error) {
        error = "not a valid Ogg Vorbis stream";
        return std::nullopt;
    }
    return pcm;
}

}  // namespace engine
