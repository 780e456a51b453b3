#include "engine/audio/VorbisDecoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "tests/engine/audio/AudioTestSupport.h"

namespace engine {
namespace {

std::vector<uint8_t> ReadFixture(const std::string& relative) {
    std::ifstream in(audio_test::FixturesRoot() + "/" + relative, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class VorbisAssetTest : public audio_test::AudioAssetsTest {};

// The fixture is half a second of a fading 440 Hz tone, mono at 22050 Hz.
TEST_F(VorbisAssetTest, DecodesTheWholeStreamWithItsLength) {
    auto* clip = db.Load<AudioClip>("clips/tone");
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(db.errors().empty());
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->frequency(), 22050);
    EXPECT_EQ(clip->samples(), 11025);
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    // Audible, not a stream of zeros.
    const auto loudest = std::max_element(clip->pcm().begin(), clip->pcm().end());
    EXPECT_GT(*loudest, 8000);
}

TEST(VorbisDecoderTest, ATruncatedOrForeignStreamIsRejected) {
    const std::vector<uint8_t> whole = ReadFixture("clips/tone.ogg");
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

}  // namespace
}  // namespace engine
