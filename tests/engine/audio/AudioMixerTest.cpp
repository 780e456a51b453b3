/*
 * Checks the decibel conversion and the mixer built on it. A group's effective gain is its own
 * volume as linear gain times that of every group above it, and exposed parameters read and write
 * those volumes by name. The mixers come from fixture assets loaded afresh through the database,
 * one of them with a broken layout.
 */
#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/audio/Decibels.h"
#include "engine/core/Log.h"
#include "tests/engine/audio/AudioTestSupport.h"

namespace engine {
namespace {

// Gain is 10 to the power dB / 20, so 20 dB gives 10 and -40 dB gives 0.01. At -80 dB the formula
// would still give 0.0001, but from there down the result is exactly 0, and NaN counts as silence
// too.
TEST(DecibelsTest, ConvertsToLinearGainWithSilenceAtTheBottom) {
    struct Case {
        float decibels;
        float gain;
    };
    const std::vector<Case> cases = {
        {0, 1},
        {-6.0206f, 0.5f},
        {-20, 0.1f},
        {-40, 0.01f},
        {6.0206f, 2},
        {20, 10},
        {-79.9f, std::pow(10.0f, -79.9f / 20.0f)},
        {-80, 0},
        {-100, 0},
        {-std::numeric_limits<float>::infinity(), 0},
        {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.decibels);
        // The tolerance scales with the expected gain. For the silent cases it is 0, so nothing
        // but an exact 0 passes.
        EXPECT_NEAR(DecibelsToGain(c.decibels), c.gain, c.gain * 1e-4f);
    }
}

class AudioMixerTest : public audio_test::AudioAssetsTest {
protected:
    // Uses EXPECT because ASSERT cannot be used in a function that returns a value; callers check
    // the pointer themselves before using it.
    AudioMixer* LoadGameMixer() {
        auto* mixer = db.Load<AudioMixer>("mixers/GameMixer");
        EXPECT_NE(mixer, nullptr);
        EXPECT_TRUE(db.errors().empty()) << db.errors().front();
        return mixer;
    }
};

// Master −6 dB, Music −20 under it, SFX 0 under Master, UI +6 under SFX.
TEST_F(AudioMixerTest, AGroupIsScaledByEveryGroupAboveIt) {
    AudioMixer* mixer = LoadGameMixer();
    ASSERT_NE(mixer, nullptr);
    struct Case {
        const char* group;
        const char* parent;
        float gain;
    };
    // About 0.501. Music under it comes to 0.501 * 0.1 = 0.0501.
    const float master = DecibelsToGain(-6);
    for (const Case& c : {Case{"Master", nullptr, master}, Case{"Music", "Master", master * 0.1f},
                          Case{"SFX", "Master", master}, Case{"UI", "SFX", master * DecibelsToGain(6)}}) {
        SCOPED_TRACE(c.group);
        AudioMixerGroup* group = mixer->FindGroup(c.group);
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->audioMixer(), mixer);
        EXPECT_EQ(group->parent(), c.parent ? mixer->FindGroup(c.parent) : nullptr);
        EXPECT_NEAR(group->EffectiveGain(), c.gain, 1e-5f);
    }
    // Decibels add up along the chain: 6 + 0 - 6 = 0 dB, a gain of 1.
    EXPECT_NEAR(mixer->FindGroup("UI")->EffectiveGain(), 1.0f, 1e-3f);
    EXPECT_EQ(mixer->FindGroup("Ambience"), nullptr);
}

TEST_F(AudioMixerTest, ExposedParametersDriveTheirGroupsVolume) {
    AudioMixer* mixer = LoadGameMixer();
    ASSERT_NE(mixer, nullptr);
    // A value the mixer does not hold, so the check below passes only if GetFloat really writes
    // its result.
    float value = 123;
    ASSERT_TRUE(mixer->GetFloat("MusicVolume", value));
    EXPECT_FLOAT_EQ(value, -20);

    // Below the -80 dB floor on purpose: the parameter keeps -100 as given, and only the
    // conversion to gain turns it into silence.
    EXPECT_TRUE(mixer->SetFloat("SFXVolume", -100));
    ASSERT_TRUE(mixer->GetFloat("SFXVolume", value));
    EXPECT_FLOAT_EQ(value, -100);
    EXPECT_FLOAT_EQ(mixer->FindGroup("SFX")->volume, -100);
    // Silencing a bus silences what hangs below it, and nothing beside it.
    EXPECT_EQ(mixer->FindGroup("UI")->EffectiveGain(), 0.0f);
    EXPECT_GT(mixer->FindGroup("Music")->EffectiveGain(), 0.0f);

    // Silence is not sticky: gains follow the current volumes, so raising the bus brings UI back
    // to its former level.
    EXPECT_TRUE(mixer->SetFloat("SFXVolume", 0));
    EXPECT_NEAR(mixer->FindGroup("UI")->EffectiveGain(), DecibelsToGain(-6) * DecibelsToGain(6), 1e-5f);
}

TEST_F(AudioMixerTest, UnknownParameterNamesAreRefused) {
    AudioMixer* mixer = LoadGameMixer();
    ASSERT_NE(mixer, nullptr);
    float value = 7;
    // An empty name, a group's name instead of a parameter's, the wrong case, and a name that is
    // not exposed. A refused call must leave both the output value and the volumes alone.
    for (const char* name : {"", "Music", "musicvolume", "MasterVolume"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(mixer->SetFloat(name, -100));
        EXPECT_FALSE(mixer->GetFloat(name, value));
        EXPECT_FLOAT_EQ(value, 7);
    }
    EXPECT_FLOAT_EQ(mixer->FindGroup("Music")->volume, -20);
}

TEST_F(AudioMixerTest, ABrokenLayoutIsReportedAndTheRestStillWorks) {
    LogCapture log;
    auto* mixer = db.Load<AudioMixer>("mixers/BrokenMixer");
    ASSERT_NE(mixer, nullptr);
    // A parent must stand earlier in the list than its child. Ambience does exist, but after
    // groups[1], so the link is refused; this order also makes a loop of parents impossible.
    const std::vector<std::string> expected = {
        "audio/mixers/BrokenMixer.json: groups[1].parent: no group \"Ambience\" listed before it",
        "audio/mixers/BrokenMixer.json: groups[2].name: a group \"Master\" is already listed",
        "audio/mixers/BrokenMixer.json: exposedParameters[0].group: no group \"Choir\"",
    };
    EXPECT_EQ(db.errors(), expected);
    // The orphan becomes a top group; the duplicate is dropped.
    ASSERT_NE(mixer->FindGroup("Voices"), nullptr);
    EXPECT_EQ(mixer->FindGroup("Voices")->parent(), nullptr);
    // Ambience itself loads normally under Master, so the error concerned the order and not the
    // group.
    EXPECT_EQ(mixer->FindGroup("Ambience")->parent(), mixer->FindGroup("Master"));
    float value = 0;
    EXPECT_FALSE(mixer->GetFloat("VoicesVolume", value));
}

}  // namespace
}  // namespace engine
