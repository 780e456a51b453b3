/*
 * Checks how VibrationManager decides whether a request plays and what then reaches the device. A
 * request is dropped when it is no stronger than the last accepted one and MinDelay of game time
 * has not passed. Accepted requests update the static last time and type, against which later ones
 * are judged. They end up in the Android bridge's record, on the desktop also in the rumble sink,
 * and on iOS in the taptic plugin instead. Tests move the clock with Tick and mostly count the
 * recorded one shots.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "tests/toolkit/haptics/HapticsTestSupport.h"

using namespace engine;
using toolkit::VibrationManager;
using toolkit::VibrationType;
using toolkittest::HapticsTest;

namespace {

class VibrationManagerTest : public HapticsTest {
protected:
    void SetUp() override {
        HapticsTest::SetUp();
        // The times in these tests are chosen around this value. It is set after the base class
        // has saved the settings, so the earlier delay comes back in TearDown.
        VibrationManager::MinDelay = 0.05f;
    }
    // The one-shot durations that reached the phone.
    std::vector<std::string> OneShots() const {
        std::vector<std::string> shots;
        for (const std::string& call : bridge.calls) {
            // Searching backwards from position 0 can match only at the start, which makes this a
            // prefix test. It skips the level queries and the "vibrate effect" calls.
            if (call.rfind("createOneShot", 0) == 0) shots.push_back(call);
        }
        return shots;
    }
};

struct Request {
    float after;  // game seconds since the previous request
    VibrationType type;
    bool plays;
};

struct RateCase {
    const char* name;
    std::vector<Request> requests;
};

TEST_F(VibrationManagerTest, WeakerOrEqualRequestsTooSoonAreDropped) {
    // In the fourth case BIG plays at 0 and MEDIUM at 0.01 is dropped. The next MEDIUM comes 0.05
    // later, at 0.06, which is past the delay counted from BIG, so it plays.
    const RateCase cases[] = {
        {"first request plays", {{0, VibrationType::SMALL, true}}},
        {"two smalls 0.03 apart", {{0, VibrationType::SMALL, true}, {0.03f, VibrationType::SMALL, false}}},
        {"stronger passes at once", {{0, VibrationType::SMALL, true}, {0.01f, VibrationType::BIG, true}}},
        {"weaker waits for the delay",
         {{0, VibrationType::BIG, true}, {0.01f, VibrationType::MEDIUM, false}, {0.05f, VibrationType::MEDIUM, true}}},
        {"equal after the delay", {{0, VibrationType::BIG, true}, {0.06f, VibrationType::BIG, true}}},
    };
    for (const RateCase& c : cases) {
        World scene;  // game time starts at 0 again
        // SetUp runs once per test, not per case, so the statics are reset by hand. A last time of
        // -1 lies a full second before the new clock's zero, well beyond the delay, so the first
        // request always passes.
        VibrationManager::lastVibrationFrameTime = -1;
        VibrationManager::lastVibrationType = VibrationType::SMALL;
        bridge.Clear();
        int expectedPlays = 0;
        for (const Request& r : c.requests) {
            if (r.after > 0) scene.Tick(r.after);
            VibrationManager::Vibrate(r.type);
            expectedPlays += r.plays ? 1 : 0;
            // Checking after every request keeps a wrong drop and a wrong play from cancelling out
            // in the total.
            EXPECT_EQ(static_cast<int>(OneShots().size()), expectedPlays) << c.name;
        }
    }
}

TEST_F(VibrationManagerTest, LogsEachDecisionWithItsExactText) {
    LogCapture capture;
    VibrationManager::Vibrate(VibrationType::BIG);
    world.Tick(0.03f);
    VibrationManager::Vibrate(VibrationType::MEDIUM);
    // MEDIUM is weaker than BIG and 0.03 is below the 0.05 delay. The message gives the requested
    // type, the last type and the elapsed time; its trailing space is part of the expected text.
    EXPECT_EQ(capture.Texts(), (std::vector<std::string>{
                                   "Vibrate BIG",
                                   "Vibration ignored (lower or equal type MEDIUM / BIG and delay not done 0.03) ",
                               }));
    EXPECT_EQ(capture.entries()[1].level, LogLevel::Info);
}

TEST_F(VibrationManagerTest, SilentWhenLoggingIsOff) {
    VibrationManager::LogEnabled = false;
    LogCapture capture;
    VibrationManager::Vibrate(VibrationType::SMALL);
    VibrationManager::Vibrate(VibrationType::SMALL);
    VibrationManager::Enabled = false;
    VibrationManager::Vibrate(VibrationType::BIG);
    EXPECT_TRUE(capture.entries().empty());
    // The three requests cover the three outcomes that would otherwise be logged: played, dropped
    // as an equal at the same moment, and refused while disabled. Turning off the log does not
    // change what plays.
    EXPECT_EQ(OneShots().size(), 1u);
}

TEST_F(VibrationManagerTest, DisabledRequestsReachNothingAndDoNotCount) {
    VibrationManager::Enabled = false;
    LogCapture capture;
    VibrationManager::Vibrate(VibrationType::BIG);
    EXPECT_TRUE(bridge.calls.empty());
    EXPECT_EQ(capture.Texts(), std::vector<std::string>{"Vibration disabled"});
    // The last time keeps its starting value, so the SMALL request below is not held back by the
    // stronger one that was refused.
    EXPECT_EQ(VibrationManager::lastVibrationFrameTime, -1);

    VibrationManager::Enabled = true;
    VibrationManager::Vibrate(VibrationType::SMALL);
    EXPECT_EQ(OneShots().size(), 1u);
}

TEST_F(VibrationManagerTest, EachStrengthHasItsDurationAndAmplitude) {
    // SMALL and MEDIUM carry their own amplitudes, while BIG uses the default, recorded as -1.
    const std::pair<VibrationType, const char*> cases[] = {
        {VibrationType::SMALL, "createOneShot 25 64"},
        {VibrationType::MEDIUM, "createOneShot 100 128"},
        {VibrationType::BIG, "createOneShot 300 -1"},
    };
    for (const auto& [type, expected] : cases) {
        // Waiting longer than the delay lets each request through whatever came before it, so the
        // cases do not depend on their order.
        world.Tick(0.1f);
        bridge.Clear();
        VibrationManager::Vibrate(type);
        EXPECT_EQ(OneShots(), std::vector<std::string>{expected});
    }
}

TEST_F(VibrationManagerTest, BelowApiLevel26TheAmplitudeIsIgnored) {
    // Must come before the first Vibrate, as the level is remembered once it has been read.
    bridge.apiLevel = 25;
    VibrationManager::Vibrate(VibrationType::MEDIUM);
    EXPECT_EQ(bridge.calls, (std::vector<std::string>{"SDK_INT", "vibrate 100"}));
}

TEST_F(VibrationManagerTest, AnUnknownStrengthPlaysNothingButCounts) {
    LogCapture capture;
    // A value outside the enum has no duration to play and no name, so the log shows its number.
    // It is still stored as the last type.
    VibrationManager::Vibrate(static_cast<VibrationType>(7));
    EXPECT_TRUE(OneShots().empty());
    EXPECT_EQ(capture.Texts(), std::vector<std::string>{"Vibrate 7"});
    EXPECT_EQ(VibrationManager::lastVibrationType, static_cast<VibrationType>(7));
}

// A new scene restarts game time at zero; the last vibration of the old scene must not mute the new one.
TEST_F(VibrationManagerTest, ALastVibrationAheadOfTheClockDoesNotHoldRequestsBack) {
    // The clock stands at 0, so the elapsed time is -30. Compared plainly with the delay, that
    // would mute the weaker SMALL until the clock passed 30.
    VibrationManager::lastVibrationFrameTime = 30;
    VibrationManager::lastVibrationType = VibrationType::BIG;
    VibrationManager::Vibrate(VibrationType::SMALL);
    EXPECT_EQ(OneShots().size(), 1u);
    // The stale time is replaced by the current one, so later requests are measured normally
    // again.
    EXPECT_EQ(VibrationManager::lastVibrationFrameTime, 0);
}

TEST_F(VibrationManagerTest, TheDelayIsGameTime) {
    Time::timeScale = 0.25f;
    VibrationManager::Vibrate(VibrationType::SMALL);
    world.Tick(0.1f);  // 0.025 s of game time
    VibrationManager::Vibrate(VibrationType::SMALL);
    EXPECT_EQ(OneShots().size(), 1u);
    // The second tick adds another 0.025 s and brings the total to 0.05, the full delay, so the
    // equal request now plays.
    world.Tick(0.1f);
    VibrationManager::Vibrate(VibrationType::SMALL);
    EXPECT_EQ(OneShots().size(), 2u);
}

TEST_F(VibrationManagerTest, OnTheDesktopAGamepadRumblesToo) {
    std::vector<std::pair<float, int>> rumbles;
    Haptics::SetRumbleSink([&](float strength, int ms) { rumbles.emplace_back(strength, ms); });
    VibrationManager::Vibrate(VibrationType::SMALL);
    VibrationManager::Vibrate(VibrationType::BIG);
    ASSERT_EQ(rumbles.size(), 2u);
    // The rumble strength is the amplitude as a share of 255, about 0.25 for SMALL. BIG has the
    // default amplitude and rumbles at full strength.
    EXPECT_FLOAT_EQ(rumbles[0].first, 64.0f / 255.0f);
    EXPECT_EQ(rumbles[0].second, 25);
    EXPECT_FLOAT_EQ(rumbles[1].first, 1.0f);
    EXPECT_EQ(rumbles[1].second, 300);

    Application::SetPlatform(RuntimePlatform::Android);
    world.Tick(0.1f);
    VibrationManager::Vibrate(VibrationType::BIG);
    // On Android the gamepad gets nothing more, while the phone does. The bridge has three one
    // shots because it also recorded the two desktop requests.
    EXPECT_EQ(rumbles.size(), 2u);
    EXPECT_EQ(OneShots().size(), 3u);
}

TEST_F(VibrationManagerTest, OnIosTheStrengthsBecomeImpacts) {
    Application::SetPlatform(RuntimePlatform::IPhonePlayer);
    VibrationManager::Vibrate(VibrationType::SMALL);
    VibrationManager::Vibrate(VibrationType::MEDIUM);
    VibrationManager::Vibrate(VibrationType::BIG);
    // No time passes between the requests; each gets through because it is stronger than the one
    // before.
    EXPECT_EQ(taptic.calls, (std::vector<std::string>{"impact 0", "impact 1", "impact 2"}));
    EXPECT_TRUE(bridge.calls.empty());
}

}  // namespace
