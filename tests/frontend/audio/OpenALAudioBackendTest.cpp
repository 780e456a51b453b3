/*
 * Checks the OpenAL audio backend through the general AudioBackend interface, on machines with or
 * without a sound device. The first three tests create a backend directly and drive its voices by
 * id; the last installs it and goes through AudioSource components in a World. Creation may hand
 * back a silent backend instead, so tests accept that or skip. Playback runs on real time, so
 * waits go through WaitFor, which also feeds the elapsed time to the backend.
 */
#include "engine/audio/openal/OpenALAudioBackend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "tests/engine/audio/AudioTestSupport.h"

namespace engine {
namespace {

using audio_test::MakeClip;
using Clock = std::chrono::steady_clock;

// Stops at the opening bracket, before the reason, so it matches the warning whatever the device
// failure was.
const char* const kNoDevicePrefix = "Audio: no sound device (";

class OpenALAudioBackendTest : public ::testing::Test {
protected:
    // Tests never make a sound: OpenAL Soft's null output plays in real time into nothing. It is
    // read when OpenAL first starts, so a run where something opened OpenAL earlier may use a real
    // device or none at all; every test below holds either way.
    static void SetUpTestSuite() { setenv("ALSOFT_DRIVERS", "null", 1); }
    // The factory is static and outlives a test; clearing it keeps the one set by Install() out of
    // later tests.
    void TearDown() override { AudioSystem::SetBackendFactory(nullptr); }

    // Looks at warnings only; each match adds one, as the bool from starts_with converts to 0 or
    // 1.
    static size_t NoDeviceLines(const LogCapture& log) {
        size_t count = 0;
        for (const std::string& text : log.Texts(LogLevel::Warning)) count += text.starts_with(kNoDevicePrefix);
        return count;
    }

    // Lets real time pass, feeding it to backends that keep their own clock, until `done` or a
    // generous deadline.
    template <class Done>
    static void WaitFor(AudioBackend& backend, float seconds, Done done) {
        // A timeout ends the wait without a failure, so callers must check the state again
        // afterwards.
        const auto start = Clock::now();
        auto last = start;
        while (!done() && Clock::now() - start < std::chrono::duration<float>(seconds)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            const auto now = Clock::now();
            // Passes the measured time rather than 5 ms, because a sleep can overrun and the
            // backend's clock would fall behind.
            backend.Advance(std::chrono::duration<float>(now - last).count());
            last = now;
        }
    }
};

TEST_F(OpenALAudioBackendTest, AMissingDeviceFallsBackToSilenceWithOneLogLine) {
    LogCapture log;
    std::unique_ptr<AudioBackend> backend = OpenALAudioBackend::Create("Gobbler test: no such device");
    ASSERT_NE(backend, nullptr);
    EXPECT_NE(dynamic_cast<SilentAudioBackend*>(backend.get()), nullptr);
    // Compares the whole log, so a second line of any level would fail too.
    EXPECT_EQ(log.Texts(), std::vector<std::string>{
                               "Audio: no sound device (cannot open device \"Gobbler test: no such device\"); playing silently"});

    // The fallback keeps the same state and timing as a real output.
    auto clip = MakeClip(0.1f);
    const VoiceId voice = backend->CreateVoice(*clip);
    backend->Play(voice);
    EXPECT_EQ(backend->State(voice), VoiceState::Playing);
    // One step of 0.2 s goes past the end of the 0.1 s clip, so the voice must stop by itself.
    backend->Advance(0.2f);
    EXPECT_EQ(backend->State(voice), VoiceState::Stopped);
}

TEST_F(OpenALAudioBackendTest, TheDefaultOutputPlaysPausesLoopsAndEnds) {
    LogCapture log;
    std::unique_ptr<AudioBackend> backend = OpenALAudioBackend::Create();
    ASSERT_NE(backend, nullptr);
    const bool openal = dynamic_cast<OpenALAudioBackend*>(backend.get()) != nullptr;
    // The log has to agree with the backend received: no warning with OpenAL, exactly one with the
    // silent fallback.
    EXPECT_EQ(NoDeviceLines(log), openal ? 0u : 1u);

    auto clip = MakeClip(0.1f);
    const VoiceId voice = backend->CreateVoice(*clip);
    ASSERT_NE(voice, 0u);
    EXPECT_EQ(backend->State(voice), VoiceState::Stopped);
    backend->SetGain(voice, 0.5f);
    backend->SetPitch(voice, 1.0f);
    backend->Play(voice);
    EXPECT_EQ(backend->State(voice), VoiceState::Playing);
    backend->Pause(voice);
    EXPECT_EQ(backend->State(voice), VoiceState::Paused);
    backend->Play(voice);
    EXPECT_EQ(backend->State(voice), VoiceState::Playing);
    // The clip lasts 0.1 s, so 5 s is only a ceiling for slow machines; the wait ends once the
    // voice stops.
    WaitFor(*backend, 5.0f, [&] { return backend->State(voice) == VoiceState::Stopped; });
    EXPECT_EQ(backend->State(voice), VoiceState::Stopped);

    backend->SetLoop(voice, true);
    backend->Play(voice);
    // The condition is never true, so the full 0.15 s passes, one and a half clip lengths; without
    // looping the voice would have stopped.
    WaitFor(*backend, 0.15f, [] { return false; });
    EXPECT_EQ(backend->State(voice), VoiceState::Playing);
    backend->Stop(voice);
    EXPECT_EQ(backend->State(voice), VoiceState::Stopped);
    EXPECT_FLOAT_EQ(backend->Time(voice), 0);
    backend->DestroyVoice(voice);
    // Asking about a destroyed voice is allowed and answers Stopped.
    EXPECT_EQ(backend->State(voice), VoiceState::Stopped);
}

TEST_F(OpenALAudioBackendTest, TheSourcePoolDropsExtraVoicesAndReusesFreedOnes) {
    std::unique_ptr<AudioBackend> backend = OpenALAudioBackend::Create();
    if (!dynamic_cast<OpenALAudioBackend*>(backend.get())) GTEST_SKIP() << "no OpenAL output on this machine";
    // Capture starts after creation, so the exact log comparison below sees only what the voices
    // cause.
    LogCapture log;
    auto clip = MakeClip(1.0f);
    std::vector<VoiceId> voices;
    for (int i = 0; i < OpenALAudioBackend::kMaxVoices; ++i) voices.push_back(backend->CreateVoice(*clip));
    EXPECT_EQ(std::count(voices.begin(), voices.end(), 0u), 0);
    // Id 0 means no voice was given. Two requests over the limit must still produce a single log
    // line.
    EXPECT_EQ(backend->CreateVoice(*clip), 0u);
    EXPECT_EQ(backend->CreateVoice(*clip), 0u);
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"Audio: more than 64 sounds at once; extra ones are dropped"});

    backend->DestroyVoice(voices.front());
    const VoiceId reused = backend->CreateVoice(*clip);
    EXPECT_NE(reused, 0u);
    backend->Play(reused);
    EXPECT_EQ(backend->State(reused), VoiceState::Playing);
}

TEST_F(OpenALAudioBackendTest, InstalledItServesEveryWorldAndTriesAFailingDeviceOnce) {
    LogCapture log;
    OpenALAudioBackend::Install();
    // Made outside the loop because the sources of both worlds point to it.
    auto clip = MakeClip(1.0f);
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        World world;
        auto* source = world.CreateGameObject("Speaker")->AddComponent<AudioSource>();
        source->clip = clip.get();
        source->Play();
        EXPECT_TRUE(source->isPlaying());
        world.Tick(0.02f);
        EXPECT_TRUE(source->isPlaying());
        source->Stop();
        EXPECT_FALSE(source->isPlaying());
    }
    // Zero lines with a working device, one without; a retry for each of the two worlds would give
    // two.
    EXPECT_LE(NoDeviceLines(log), 1u);
}

}  // namespace
}  // namespace engine
