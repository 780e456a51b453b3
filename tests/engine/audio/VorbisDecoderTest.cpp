/*
 * Checks the Vorbis decoder on one good fixture and on damaged copies of it, patched in memory.
 * Each header case finds a field with Find, overwrites it and calls ResealPage, so that the stream
 * is refused for the field's value and not for a bad checksum. Refusals are compared by their
 * exact error text.
 */
#include "engine/audio/VorbisDecoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

#include "tests/engine/audio/AudioTestSupport.h"

namespace engine {
namespace {

using audio_test::ReadFixture;


class VorbisAssetTest : public audio_test::AudioAssetsTest {};

// The fixture is half a second of a fading 440 Hz tone, mono at 22050 Hz.
TEST_F(VorbisAssetTest, DecodesTheWholeStreamWithItsLength) {
    auto* clip = db.Load<AudioClip>("clips/tone");
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(db.errors().empty());
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->frequency(), 22050);
    // 0.5 s × 22050 Hz.
    EXPECT_EQ(clip->samples(), 11025);
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    // Audible, not a stream of zeros.
    const auto loudest = std::max_element(clip->pcm().begin(), clip->pcm().end());
    EXPECT_GT(*loudest, 8000);
}

TEST(VorbisDecoderTest, ATruncatedOrForeignStreamIsRejected) {
    const std::vector<uint8_t> whole = ReadFixture("clips/tone.ogg");
    // ReadFixture returns an empty vector when the file can't be opened; this stops the test
    // before begin() + 100 would run past its end.
    ASSERT_GT(whole.size(), 100u);
    const std::vector<std::vector<uint8_t>> broken = {
        {},
        std::vector<uint8_t>(whole.begin(), whole.begin() + 100),
        ReadFixture("clips/tone16mono.wav"),
    };
    for (size_t i = 0; i < broken.size(); ++i) {
        SCOPED_TRACE(i);
        std::string error;
        EXPECT_FALSE(DecodeVorbis(broken[i], error));
        EXPECT_EQ(error, "not a valid Ogg Vorbis stream");
    }
}

// An Ogg page's checksum: CRC-32 with polynomial 0x04C11DB7, taken with the checksum field zeroed.
void ResealPage(std::vector<uint8_t>& bytes, size_t page) {
    // A page is 27 fixed bytes, a segment table whose entry count is byte 26, and a payload as
    // long as the sum of the entries. Two segments of 30 and 200 bytes give 27 + 2 + 230 = 259.
    size_t length = 27 + bytes[page + 26];
    for (size_t i = 0; i < bytes[page + 26]; ++i) length += bytes[page + 27 + i];
    for (size_t i = 22; i < 26; ++i) bytes[page + i] = 0;
    uint32_t crc = 0;
    for (size_t i = 0; i < length; ++i) {
        // Bytes enter at the top and shift left, from a start value of 0 and with no final
        // inversion. The reflected CRC-32 used by zip would give a different checksum.
        crc ^= uint32_t{bytes[page + i]} << 24;
        for (int bit = 0; bit < 8; ++bit) crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    }
    for (size_t i = 0; i < 4; ++i) bytes[page + 22 + i] = uint8_t(crc >> (8 * i));
}

// The text has to occur: a miss fails the test but still returns bytes.size(), which is not a
// position to write to.
size_t Find(const std::vector<uint8_t>& bytes, const std::string& text, bool last = false) {
    const auto at = last ? std::find_end(bytes.begin(), bytes.end(), text.begin(), text.end())
                         : std::search(bytes.begin(), bytes.end(), text.begin(), text.end());
    EXPECT_NE(at, bytes.end()) << text;
    return static_cast<size_t>(at - bytes.begin());
}

struct BadHeader {
    const char* name;
    void (*apply)(std::vector<uint8_t>&);
    std::string error;
};

// GoogleTest picks this up when it prints a parameter, so a case shows its name and not its raw
// bytes.
void PrintTo(const BadHeader& c, std::ostream* os) { *os << c.name; }

class BadVorbisHeader : public ::testing::TestWithParam<BadHeader> {};

// What the headers promise is checked before a frame is decoded.
TEST_P(BadVorbisHeader, IsRefusedBeforeDecoding) {
    std::vector<uint8_t> bytes = ReadFixture("clips/tone.ogg");
    GetParam().apply(bytes);
    std::string error;
    EXPECT_FALSE(DecodeVorbis(bytes, error));
    EXPECT_EQ(error, GetParam().error);
}

// The identification header follows its packet type and "vorbis": version, channels, rate.
constexpr size_t kChannels = 11;
// Seven bytes of packet type and name plus four of version put the channel byte at 11; the rate's
// four bytes follow it.
constexpr size_t kRate = 12;

INSTANTIATE_TEST_SUITE_P(
    Streams, BadVorbisHeader,
    ::testing::Values(
        BadHeader{"SixChannels",
                  [](std::vector<uint8_t>& b) {
                      // The identification header sits in the first page, which starts at byte 0,
                      // hence the reseal at 0.
                      b[Find(b, "\x01vorbis") + kChannels] = 6;
                      ResealPage(b, 0);
                  },
                  "unsupported channel count: 6"},
        BadHeader{"AMillionSamplesASecond",
                  [](std::vector<uint8_t>& b) {
                      const size_t rate = Find(b, "\x01vorbis") + kRate;
                      // Little-endian, lowest byte first.
                      for (size_t i = 0; i < 4; ++i) b[rate + i] = uint8_t(1000000u >> (8 * i));
                      ResealPage(b, 0);
                  },
                  "unsupported sample rate: 1000000"},
        // The last page's position gives the length: a day of sound would be decoded whole.
        BadHeader{"ADayLong",
                  [](std::vector<uint8_t>& b) {
                      // The last page is the one whose position counts as the length. The field is
                      // eight little-endian bytes at offset 6; 22050 × 86400 is 1,905,120,000
                      // frames, far over the limit of 14,400,000.
                      const size_t page = Find(b, "OggS", true);
                      const uint64_t frames = 22050ull * 86400;
                      for (size_t i = 0; i < 8; ++i) b[page + 6 + i] = uint8_t(frames >> (8 * i));
                      ResealPage(b, page);
                  },
                  "too long: more than 14400000 frames (5 minutes at 48 kHz)"}),
    [](const ::testing::TestParamInfo<BadHeader>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
