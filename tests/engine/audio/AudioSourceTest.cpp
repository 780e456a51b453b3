/*
 * Drives AudioSource inside a real World in ticks of 0.05 s and checks what a script can observe:
 * whether it plays, where it is in its clip and what gets logged. The first fixture looks at the
 * source's own state; the second installs a recording backend, so that the gains and pitches sent
 * out can be read from `pushed`. Play, Pause, Stop and PlayOneShot take effect at once, while a
 * later change of volume, mute, group or mixer parameter needs a world.Tick before it is heard.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/Decibels.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/reflect/JsonFieldWriter.h"
#include "tests/engine/audio/AudioTestSupport.h"

namespace engine {
namespace {

using audio_test::MakeClip;

constexpr float kAudioFrame = 0.05f;  // real seconds per test frame

class AudioSourceTest : public ::testing::Test {
protected:
    // The component is added to an active object before it has a clip, so playOnAwake finds
    // nothing to start and the tests call Play themselves. The source belongs to the world and
    // lives until its object is destroyed.
    AudioSource& MakeSource(AudioClip* withClip) {
        GameObject* go = world.CreateGameObject("Speaker");
        auto* source = go->AddComponent<AudioSource>();
        source->clip = withClip;
        return *source;
    }
    void RunRealSeconds(float seconds) {
        // Rounded, not truncated: a float quotient such as 0.45 / 0.05 may fall just short of 9,
        // and a cast alone would lose a frame. Waits should be multiples of 0.05 s.
        const int frames = static_cast<int>(std::lround(seconds / kAudioFrame));
        for (int i = 0; i < frames; ++i) world.Tick(kAudioFrame);
    }

    World world;
    std::unique_ptr<AudioClip> oneSecond = MakeClip(1.0f);
};

// Slow motion is on throughout: sound runs on the real clock, scaled only by its pitch.
TEST_F(AudioSourceTest, PlaybackFollowsRealTimeTimesPitch) {
    struct Case {
        float pitch;
        bool loop;
        float realSeconds;
        bool playing;
        float time;
    };
    // Expected time is real seconds times pitch, wrapped at the clip's one second when looping: 2
    // × 3.2 = 6.4 reads as 0.4. Without a loop, passing the end stops the source and sets time
    // back to 0, as with 2 × 0.55 = 1.1. The waits keep clear of the exact end, where float
    // rounding would decide the result.
    const std::vector<Case> cases = {
        {1, false, 0.9f, true, 0.9f},   {1, false, 1.1f, false, 0},   {2, false, 0.45f, true, 0.9f},
        {2, false, 0.55f, false, 0},    {0.5f, false, 1.9f, true, 0.95f}, {1, true, 2.5f, true, 0.5f},
        {2, true, 3.2f, true, 0.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("pitch " + std::to_string(c.pitch) + (c.loop ? " loop " : " ") + std::to_string(c.realSeconds));
        // At a tenth of the speed the game clock covers only 0.09 s in the first case, so a source
        // tied to it would miss the expected 0.9.
        Time::timeScale = 0.1f;
        AudioSource& source = MakeSource(oneSecond.get());
        source.pitch = c.pitch;
        source.loop = c.loop;
        source.Play();
        EXPECT_TRUE(source.isPlaying());
        RunRealSeconds(c.realSeconds);
        EXPECT_EQ(source.isPlaying(), c.playing);
        EXPECT_NEAR(source.time(), c.time, 1e-3f);
        // Removes this round's source, or a looping one would still be playing while the next case
        // ticks the same world.
        world.DestroyImmediate(&source.gameObject());
    }
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsOnEveryEnableAndDisablingStops) {
    GameObject* go = world.CreateGameObject("Music");
    // Inactive before the component is added, so that its first enable comes after the clip is
    // set. playOnAwake is left at its default, which has to be true for the checks below.
    go->SetActive(false);
    auto* source = go->AddComponent<AudioSource>();
    source->clip = oneSecond.get();
    EXPECT_FALSE(source->isPlaying());

    go->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
    RunRealSeconds(0.5f);
    go->SetActive(false);
    EXPECT_FALSE(source->isPlaying());

    go->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
    // A new enable starts the clip from the beginning; the 0.5 s reached before the deactivation
    // is not resumed.
    EXPECT_FLOAT_EQ(source->time(), 0);
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());

    source->playOnAwake = false;
    source->SetEnabled(true);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceAndPlayStartsOver) {
    AudioSource& source = MakeSource(oneSecond.get());
    source.Play();
    RunRealSeconds(0.4f);
    source.Pause();
    EXPECT_FALSE(source.isPlaying());
    // Longer than the whole clip: a paused voice that kept running would have finished by now and
    // time would read 0.
    RunRealSeconds(2.0f);
    EXPECT_NEAR(source.time(), 0.4f, 1e-3f);

    source.UnPause();
    EXPECT_TRUE(source.isPlaying());
    RunRealSeconds(0.3f);
    // 0.4 + 0.3; the two paused seconds add nothing.
    EXPECT_NEAR(source.time(), 0.7f, 1e-3f);

    // Play on a source that is already playing restarts it, and time reads 0 without waiting for a
    // tick.
    source.Play();
    EXPECT_FLOAT_EQ(source.time(), 0);
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_FLOAT_EQ(source.time(), 0);
}

TEST_F(AudioSourceTest, OneShotsOverlapTheClipAndStopWithTheSource) {
    auto shortClip = MakeClip(0.2f, "pop");
    AudioSource& source = MakeSource(nullptr);
    source.PlayOneShot(shortClip.get());
    source.PlayOneShot(shortClip.get(), 0.5f);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_FLOAT_EQ(source.time(), 0);  // time belongs to the source's own clip
    // Outlasts both 0.2 s one-shots. isPlaying counts them along with the source's own clip, so it
    // turns false only once both have ended.
    RunRealSeconds(0.25f);
    EXPECT_FALSE(source.isPlaying());

    source.clip = oneSecond.get();
    source.loop = true;
    source.Play();
    source.PlayOneShot(shortClip.get());
    // At 0.1 s the looping clip and the 0.2 s one-shot are both still sounding. Stop has to end
    // both, since either one left over would keep isPlaying true.
    RunRealSeconds(0.1f);
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    RunRealSeconds(0.1f);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, NothingToPlayOrNoWayToPlayItIsHarmless) {
    // Captures for the whole test, and the last check wants no Error at all, so both messages
    // expected below must be logged at another level.
    LogCapture log;
    AudioSource& silent = MakeSource(nullptr);
    silent.Play();
    EXPECT_FALSE(silent.isPlaying());
    silent.PlayOneShot(nullptr);
    EXPECT_TRUE(log.Contains("AudioSource: PlayOneShot was called without a clip"));

    AudioSource& disabled = MakeSource(oneSecond.get());
    disabled.SetEnabled(false);
    disabled.Play();
    EXPECT_FALSE(disabled.isPlaying());
    EXPECT_TRUE(log.Contains("AudioSource: cannot play while the source is disabled"));

    // A source that goes away mid-sound takes its voices with it.
    AudioSource& doomed = MakeSource(oneSecond.get());
    doomed.Play();
    // Destroy waits for the end of the frame: the first of the two ticks still has the source in
    // the world, the second runs without it.
    world.Destroy(&doomed.gameObject());
    RunRealSeconds(0.1f);
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
}

class AudioSourceOutputTest : public audio_test::AudioAssetsTest {
protected:
    // Declared before the factory, whose backends keep a reference to it. Members are destroyed in
    // reverse order, so the factory is uninstalled while this still exists.
    audio_test::PushedSettings pushed;
    audio_test::ScopedBackendFactory factory{[this] { return std::make_unique<audio_test::RecordingBackend>(pushed); }};
};

TEST_F(AudioSourceOutputTest, TheBackendHearsVolumeTimesTheGroupChain) {
    World world;
    auto* mixer = db.Load<AudioMixer>("mixers/GameMixer");
    ASSERT_NE(mixer, nullptr);
    auto clip = MakeClip(1.0f);
    auto* source = world.CreateGameObject("Speaker")->AddComponent<AudioSource>();
    source->clip = clip.get();
    source->volume = 0.8f;
    source->pitch = 1.5f;
    source->outputAudioMixerGroup = mixer->FindGroup("Music");  // −6 dB under −20 dB
    source->Play();
    // Decibels add along the group chain where gains multiply: −6 + −20 = −26. Play has already
    // sent gain and pitch, with no tick in between.
    const float music = DecibelsToGain(-26);
    ASSERT_FALSE(pushed.gains.empty());
    EXPECT_NEAR(pushed.gains.back(), 0.8f * music, 1e-5f);
    EXPECT_FLOAT_EQ(pushed.pitches.back(), 1.5f);

    // Changes made during a frame reach the output by the end of it.
    struct Step {
        const char* what;
        std::function<void()> change;
        float gain;
    };
    // The steps build on each other: each starts from the state the one before it left, so
    // "straight out" still has the 0.25 volume and only loses the −6 dB.
    const std::vector<Step> steps = {
        {"music off", [&] { mixer->SetFloat("MusicVolume", -100); }, 0},
        {"music on", [&] { mixer->SetFloat("MusicVolume", 0); }, 0.8f * DecibelsToGain(-6)},
        {"muted", [&] { source->mute = true; }, 0},
        {"unmuted, quieter", [&] { source->mute = false; source->volume = 0.25f; }, 0.25f * DecibelsToGain(-6)},
        {"straight out", [&] { source->outputAudioMixerGroup = nullptr; }, 0.25f},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        world.Tick(kAudioFrame);
        EXPECT_NEAR(pushed.gains.back(), step.gain, 1e-5f);
    }

    // Emptied so that back() can only be the one-shot's gain: volume 0.25 × scale 0.5 = 0.125,
    // with no group in between.
    pushed.gains.clear();
    source->PlayOneShot(clip.get(), 0.5f);
    EXPECT_NEAR(pushed.gains.back(), 0.125f, 1e-6f);
}

TEST_F(AudioSourceOutputTest, ASourceFromAPrefabPlaysIntoItsMixerGroup) {
    GameObject* prefab = db.LoadPrefab("prefabs/Jukebox");
    ASSERT_NE(prefab, nullptr);
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(db.errors().empty()) << db.errors().front();

    World world;
    GameObject* jukebox = world.Instantiate(*prefab);
    auto* source = jukebox->GetComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    ASSERT_TRUE(source->clip);
    EXPECT_EQ(source->clip->name, "tone16mono");
    auto* mixer = db.Load<AudioMixer>("mixers/GameMixer");
    // Compared by address, so the prefab's reference and this load must lead to the same mixer
    // object.
    EXPECT_EQ(source->outputAudioMixerGroup.get(), mixer->FindGroup("SFX"));
    EXPECT_TRUE(source->isPlaying());  // playOnAwake
    EXPECT_NEAR(pushed.gains.back(), 0.5f * DecibelsToGain(-6), 1e-5f);

    // A 0.25 s loop at double speed keeps going.
    for (int i = 0; i < 20; ++i) world.Tick(kAudioFrame);
    EXPECT_TRUE(source->isPlaying());
    // Twenty ticks make 1 s, or 2 s of clip at double speed: eight whole rounds of 0.25 s, so the
    // expected place is 0.
    EXPECT_NEAR(source->time(), std::fmod(2.0f, 0.25f), 1e-3f);

    // Written back, the references read as they were authored.
    JsonFieldWriter writer;
    source->VisitFields(writer);
    EXPECT_EQ(writer.result()["clip"], "@clips/tone16mono");
    EXPECT_EQ(writer.result()["outputAudioMixerGroup"], "@mixers/GameMixer#SFX");
}

}  // namespace
}  // namespace engine
