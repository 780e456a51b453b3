/*
 * Turns the bytes of a WAV file into 16-bit samples. DecodeWav checks the file header, then walks
 * the chunks, letting ReadFormat validate the format and merely remembering where the sample data
 * lies. Conversion waits until the walk is over, so the two chunks may come in either order, and
 * other chunks are skipped. Each failure fills in the error text and returns no result.
 */
#include "engine/audio/WavDecoder.h"

#include <cstring>

namespace engine {
namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatExtensible = 0xFFFE;

// Little-endian, whatever the host: bytes 0x44 0xAC give 0xAC44, which is 44100.
uint16_t ReadU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
// The bytes are widened to unsigned before shifting, as a high top byte shifted by 24 would not
// fit a signed int.
uint32_t ReadU32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}
bool HasTag(const uint8_t* p, const char* tag) { return std::memcmp(p, tag, 4) == 0; }

struct Format {
    uint16_t encoding = 0;
    int channels = 0;
    int frequency = 0;
    int bitsPerSample = 0;
};

bool ReadFormat(std::span<const uint8_t> chunk, Format& format, std::string& error) {
    // The last field read unconditionally is two bytes at offset 14, hence 16.
    if (chunk.size() < 16) {
        error = "fmt chunk too short";
        return false;
    }
    format.encoding = ReadU16(&chunk[0]);
    format.channels = ReadU16(&chunk[2]);
    format.frequency = static_cast<int>(ReadU32(&chunk[4]));
    format.bitsPerSample = ReadU16(&chunk[14]);
    // Some tools write plain PCM in the extensible layout; its sub-format starts with the PCM code.
    if (format.encoding == kFormatExtensible && chunk.size() >= 26) format.encoding = ReadU16(&chunk[24]);
    if (format.encoding != kFormatPcm) {
        error = "unsupported encoding " + std::to_string(format.encoding) + " (only PCM)";
        return false;
    }
    if (format.channels != 1 && format.channels != 2) {
        error = "unsupported channel count: " + std::to_string(format.channels);
        return false;
    }
    // ConvertSamples depends on this and the channel check: they keep its bytes per frame between
    // 1 and 4, so it never divides by zero.
    if (format.bitsPerSample != 8 && format.bitsPerSample != 16) {
        error = "unsupported sample size: " + std::to_string(format.bitsPerSample) + " bits";
        return false;
    }
    // Also catches stored rates above the int range, which turn negative in the cast.
    if (format.frequency <= 0) {
        error = "invalid sample rate: " + std::to_string(format.frequency);
        return false;
    }
    return true;
}

void ConvertSamples(std::span<const uint8_t> data, const Format& format, std::vector<int16_t>& out) {
    const size_t bytesPerFrame = static_cast<size_t>(format.channels) * (format.bitsPerSample / 8);
    // Rounds down, dropping an incomplete last frame: 10 bytes of 16-bit stereo, at 4 bytes a
    // frame, give 2 frames and 4 samples.
    const size_t frames = data.size() / bytesPerFrame;
    const size_t count = frames * format.channels;
    out.resize(count);
    // Scaled to the 16-bit range: 0 becomes -32768, 128 becomes 0 and 255 becomes 32512.
    if (format.bitsPerSample == 8) {
        // 8-bit WAV is unsigned around 128.
        for (size_t i = 0; i < count; ++i) out[i] = static_cast<int16_t>((data[i] - 128) * 256);
    } else {
        for (size_t i = 0; i < count; ++i) out[i] = static_cast<int16_t>(ReadU16(&data[i * 2]));
    }
}

}  // namespace

std::optional<AudioPcm> DecodeWav(std::span<const uint8_t> bytes, std::string& error) {
    if (bytes.size() < 12 || !HasTag(&bytes[0], "RIFF") || !HasTag(&bytes[8], "WAVE")) {
        error = "not a WAV file (no RIFF/WAVE header)";
        return std::nullopt;
    }
    std::optional<Format> format;
    std::span<const uint8_t> data;
    bool hasData = false;
    size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const uint8_t* header = &bytes[at];
        const size_t size = ReadU32(header + 4);
        at += 8;
        // The loop condition guarantees that at is within the file here, so the subtraction cannot
        // wrap, whereas adding an untested size to at might.
        if (size > bytes.size() - at) {
            error = "chunk \"" + std::string(reinterpret_cast<const char*>(header), 4) + "\" runs past the end of the file";
            return std::nullopt;
        }
        const std::span<const uint8_t> body = bytes.subspan(at, size);
        if (HasTag(header, "fmt ")) {
            Format read;
            if (!ReadFormat(body, read, error)) return std::nullopt;
            format = read;
        } else if (HasTag(header, "data")) {
            data = body;
            hasData = true;
        }
        // A 5-byte chunk advances by 6. If the final pad byte is absent, at lands one past the end
        // and the loop simply stops.
        at += size + (size & 1);  // chunks are padded to an even size
    }
    if (!format) {
        error = "no fmt chunk";
        return std::nullopt;
    }
    if (!hasData) {
        error = "no data chunk";
        return std::nullopt;
    }
    AudioPcm pcm;
    pcm.channels = format->channels;
    pcm.frequency = format->frequency;
    ConvertSamples(data, *format, pcm.samples);
    return pcm;
}

}  // namespace engine
