/*
 * Builds small WAV files in memory and checks that DecodeWav reads the accepted layouts and names
 * what is wrong with the others. Fmt and Data make chunk bodies, Riff wraps them in tags, sizes
 * and padding, and the Put helpers write each field byte by byte, whatever the host's byte order.
 * Two fixture files are checked against a recomputed sine, and the last tests load through the
 * asset database, where a decoding failure becomes a null clip and one reported error.
 */
#include "engine/audio/WavDecoder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>

#include "engine/core/Log.h"
#include "tests/engine/audio/AudioTestSupport.h"

namespace engine {
namespace {

using Bytes = std::vector<uint8_t>;
using audio_test::ReadFixture;

// Low byte first, dropping anything above 16 bits. A negative sample keeps its two's complement
// form: −200 is 0xFF38 and goes out as 38 FF.
void PutU16(Bytes& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
// Low half first, so 8000 (0x1F40) becomes 40 1F 00 00.
void PutU32(Bytes& out, uint32_t v) {
    PutU16(out, v & 0xFFFF);
    PutU16(out, v >> 16);
}
// Adds neither length nor terminator. RIFF tags are four characters, which is why "fmt " and "AVI
// " end in a space.
void PutTag(Bytes& out, const std::string& tag) { out.insert(out.end(), tag.begin(), tag.end()); }

struct Chunk {
    std::string tag;
    Bytes body;
    std::optional<uint32_t> declaredSize;  // a lying size header
};

Bytes Riff(const std::vector<Chunk>& chunks, const std::string& form = "WAVE") {
    Bytes out;
    PutTag(out, "RIFF");
    PutU32(out, 0);  // readers ignore the RIFF size; so do we
    PutTag(out, form);
    for (const Chunk& chunk : chunks) {
        PutTag(out, chunk.tag);
        // A declared size replaces the real one in the header only; the body is still written as
        // it is.
        PutU32(out, chunk.declaredSize.value_or(static_cast<uint32_t>(chunk.body.size())));
        out.insert(out.end(), chunk.body.begin(), chunk.body.end());
        // Chunks start on even offsets, and the pad byte is not counted in the size: a 3-byte body
        // takes 8 + 3 + 1 = 12 bytes but declares 3.
        if (chunk.body.size() % 2 == 1) out.push_back(0);
    }
    return out;
}

Chunk Fmt(uint16_t encoding, uint16_t channels, uint32_t rate, uint16_t bits, bool extensible = false) {
    Bytes body;
    // 0xFFFE marks the extensible form, which moves the real encoding into the first two bytes of
    // the sub-format below.
    PutU16(body, extensible ? 0xFFFE : encoding);
    PutU16(body, channels);
    PutU32(body, rate);
    // Bytes per second, then bytes per frame: 22050 Hz mono at 16 bits gives 44100 and 2.
    PutU32(body, rate * channels * bits / 8);
    PutU16(body, channels * bits / 8);
    PutU16(body, bits);
    if (extensible) {
        PutU16(body, 22);  // extension size
        PutU16(body, bits);
        PutU32(body, 0);   // channel mask
        PutU16(body, encoding);
        // The extension's 22 bytes are 2 for valid bits, 4 for the mask and 16 for the GUID, two
        // of which are already written.
        body.resize(body.size() + 14, 0);  // rest of the sub-format GUID
    }
    return {"fmt ", body, std::nullopt};
}

Chunk Data(const std::vector<int16_t>& samples) {
    Bytes body;
    for (int16_t s : samples) PutU16(body, static_cast<uint16_t>(s));
    return {"data", body, std::nullopt};
}

// The fixtures are 440 Hz sines at half scale, written by a script that truncates to integers.
double FixtureSine(int frame, int rate) { return 0.5 * std::sin(2 * M_PI * 440.0 * frame / rate); }

TEST(WavDecoderTest, Reads16BitMono) {
    std::string error;
    const auto pcm = DecodeWav(ReadFixture("clips/tone16mono.wav"), error);
    ASSERT_TRUE(pcm) << error;
    EXPECT_EQ(pcm->channels, 1);
    EXPECT_EQ(pcm->frequency, 8000);
    ASSERT_EQ(pcm->samples.size(), 2000u);
    for (int frame : {0, 5, 1234}) {
        // The cast truncates toward zero as the fixture script did; rounding here could be off by
        // one.
        EXPECT_EQ(pcm->samples[frame], static_cast<int16_t>(FixtureSine(frame, 8000) * 32767)) << frame;
    }
}

TEST(WavDecoderTest, Reads8BitStereoAsCentred16Bit) {
    std::string error;
    const auto pcm = DecodeWav(ReadFixture("clips/tone8stereo.wav"), error);
    ASSERT_TRUE(pcm) << error;
    EXPECT_EQ(pcm->channels, 2);
    EXPECT_EQ(pcm->frequency, 8000);
    // 800 frames of two interleaved samples, so frame f is at 2f and 2f + 1.
    ASSERT_EQ(pcm->samples.size(), 1600u);
    for (int frame : {0, 3, 701}) {
        const int stored = static_cast<int>(128 + FixtureSine(frame, 8000) * 127);
        // 8-bit WAV samples are unsigned around 128. Moving the centre to 0 and scaling by 256
        // maps 0 to −32768 and 255 to 32512.
        const int16_t expected = static_cast<int16_t>((stored - 128) * 256);
        EXPECT_EQ(pcm->samples[frame * 2], expected) << frame;
        EXPECT_EQ(pcm->samples[frame * 2 + 1], expected) << frame;
    }
}

TEST(WavDecoderTest, AcceptsTheLayoutsOtherToolsWrite) {
    const std::vector<int16_t> samples = {100, -200, 300};
    struct Case {
        const char* what;
        Bytes file;
    };
    // A reader that skips the pad byte wrongly would look for the next tag one byte early, and one
    // that expects fmt first would fail on the last case.
    const std::vector<Case> cases = {
        {"extensible PCM header", Riff({Fmt(1, 1, 22050, 16, true), Data(samples)})},
        {"odd-sized chunk before the data", Riff({Fmt(1, 1, 22050, 16), {"LIST", {1, 2, 3}, std::nullopt}, Data(samples)})},
        {"data before fmt", Riff({Data(samples), Fmt(1, 1, 22050, 16)})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        const auto pcm = DecodeWav(c.file, error);
        ASSERT_TRUE(pcm) << error;
        EXPECT_EQ(pcm->frequency, 22050);
        EXPECT_EQ(pcm->samples, samples);
    }
}

TEST(WavDecoderTest, MalformedFilesSayWhatIsWrong) {
    const Chunk data = Data({1, 2, 3, 4});
    Chunk shortFmt = Fmt(1, 1, 8000, 16);
    // No size is declared separately, so the header says 8 too: the chunk is consistent, merely
    // too short.
    shortFmt.body.resize(8);
    Chunk lyingData = data;
    // The body holds only 8 bytes.
    lyingData.declaredSize = 4000;
    struct Case {
        Bytes file;
        std::string error;
    };
    // The first two files are shorter than the 12-byte RIFF header. In the extensible case the
    // message has to name 3, taken from the sub-format, and not the 0xFFFE in the format field.
    const std::vector<Case> cases = {
        {{}, "not a WAV file (no RIFF/WAVE header)"},
        {Bytes{'R', 'I', 'F', 'F'}, "not a WAV file (no RIFF/WAVE header)"},
        {Riff({Fmt(1, 1, 8000, 16), data}, "AVI "), "not a WAV file (no RIFF/WAVE header)"},
        {Riff({Fmt(3, 1, 8000, 32), data}), "unsupported encoding 3 (only PCM)"},
        {Riff({Fmt(3, 1, 8000, 32, true), data}), "unsupported encoding 3 (only PCM)"},
        {Riff({Fmt(1, 6, 8000, 16), data}), "unsupported channel count: 6"},
        {Riff({Fmt(1, 1, 8000, 24), data}), "unsupported sample size: 24 bits"},
        {Riff({Fmt(1, 1, 0, 16), data}), "invalid sample rate: 0"},
        {Riff({shortFmt, data}), "fmt chunk too short"},
        {Riff({data}), "no fmt chunk"},
        {Riff({Fmt(1, 1, 8000, 16)}), "no data chunk"},
        {Riff({Fmt(1, 1, 8000, 16), lyingData}), "chunk \"data\" runs past the end of the file"},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        // Several cases expect the same message, so the index tells them apart.
        SCOPED_TRACE(cases[i].error + " #" + std::to_string(i));
        std::string error;
        EXPECT_FALSE(DecodeWav(cases[i].file, error));
        EXPECT_EQ(error, cases[i].error);
    }
}

class WavAssetTest : public audio_test::AudioAssetsTest {};

TEST_F(WavAssetTest, LoadsAsAClipNamedAfterItsFile) {
    auto* clip = db.Load<AudioClip>("clips/tone16mono");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name, "tone16mono");
    EXPECT_EQ(clip->assetPath, "clips/tone16mono");
    // 2000 samples at 8000 Hz.
    EXPECT_FLOAT_EQ(clip->length(), 0.25f);
    EXPECT_EQ(clip->samples(), 2000);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->frequency(), 8000);
}

TEST_F(WavAssetTest, ABrokenFileIsReportedAndLoadsAsNothing) {
    LogCapture log;
    EXPECT_EQ(db.Load<AudioClip>("clips/broken"), nullptr);
    // SetUp cleared the database, so the single error is from this load. Its text names the file
    // with folder and extension, though the asset was requested without either.
    ASSERT_EQ(db.errors().size(), 1u);
    EXPECT_EQ(db.errors().front(), "audio/clips/broken.wav: not a WAV file (no RIFF/WAVE header)");
    EXPECT_TRUE(log.Contains("audio/clips/broken.wav: not a WAV file (no RIFF/WAVE header)"));
}

}  // namespace
}  // namespace engine
