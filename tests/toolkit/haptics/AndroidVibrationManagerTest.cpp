/*
 * Checks which platform calls AndroidVibrationManager makes by comparing the full, ordered record
 * kept by a RecordingAndroidBridge. From API level 26 a vibration is created as an effect and then
 * played; below that, the duration or pattern goes straight to the vibrator. The manager remembers
 * platform answers in static state, so a test must set the bridge's level before the first request
 * that follows ResetForTests.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/RecordingAndroidBridge.h"
#include "tests/toolkit/haptics/HapticsTestSupport.h"

using toolkit::AndroidVibrationManager;
using toolkittest::HapticsTest;

namespace {

using Calls = std::vector<std::string>;

// One request with the exact calls expected on either side of the level boundary.
struct BranchCase {
    const char* name;
    std::function<void()> call;
    Calls below26;  // API level 25
    Calls from26;   // API level 26
};

TEST_F(HapticsTest, EveryVibrationTakesTheBranchOfTheApiLevel) {
    // One shots record duration and amplitude, waveforms record pattern, optional amplitudes and
    // repeat index. Below 26 the amplitudes are dropped, so 40 with 90 becomes plain "vibrate 40".
    // When the caller gives no amplitude, the default is fetched first and shows up as -1.
    const BranchCase cases[] = {
        {"one shot with amplitude", [] { AndroidVibrationManager::CreateOneShot(40, 90); },
         {"SDK_INT", "vibrate 40"},
         {"SDK_INT", "createOneShot 40 90", "vibrate effect 1"}},
        {"one shot", [] { AndroidVibrationManager::CreateOneShot(40); },
         {"SDK_INT", "vibrate 40"},
         {"SDK_INT", "DEFAULT_AMPLITUDE", "createOneShot 40 -1", "vibrate effect 1"}},
        {"waveform", [] { AndroidVibrationManager::CreateWaveform({0, 10, 20}, -1); },
         {"SDK_INT", "vibrate [0,10,20] -1"},
         {"SDK_INT", "createWaveform [0,10,20] -1", "vibrate effect 1"}},
        {"waveform with amplitudes", [] { AndroidVibrationManager::CreateWaveform({0, 10}, {0, 200}, 1); },
         {"SDK_INT", "vibrate [0,10] 1"},
         {"SDK_INT", "createWaveform [0,10] [0,200] 1", "vibrate effect 1"}},
    };
    for (const BranchCase& c : cases) {
        for (const int32_t level : {25, 26}) {
            // A new bridge for each run starts with an empty record, so the lists can be compared
            // whole.
            RecordingAndroidBridge phone;
            phone.apiLevel = level;
            engine::AndroidBridge::Install(&phone);
            // Forgets the level remembered from the previous run; otherwise SDK_INT would be
            // missing from the record and the wrong branch could be taken.
            AndroidVibrationManager::ResetForTests();
            c.call();
            EXPECT_EQ(phone.calls, level < 26 ? c.below26 : c.from26) << c.name << " at " << level;
        }
    }
}

TEST_F(HapticsTest, FixedAnswersAreAskedOnce) {
    AndroidVibrationManager::CreateOneShot(10);
    AndroidVibrationManager::CreateOneShot(20);
    EXPECT_TRUE(AndroidVibrationManager::HasVibrator());
    EXPECT_TRUE(AndroidVibrationManager::HasVibrator());
    EXPECT_TRUE(AndroidVibrationManager::HasAmplituideControl());
    EXPECT_TRUE(AndroidVibrationManager::HasAmplituideControl());
    // Level and default amplitude appear once although two shots use them, and each of the two
    // questions appears once although asked twice. Effects are not reused: every shot creates its
    // own.
    EXPECT_EQ(bridge.calls, (Calls{"SDK_INT", "DEFAULT_AMPLITUDE", "createOneShot 10 -1", "vibrate effect 1",
                                   "createOneShot 20 -1", "vibrate effect 2", "hasVibrator", "hasAmplitudeControl"}));
}

TEST_F(HapticsTest, BelowApiLevel26ThereIsNoAmplitudeControl) {
    bridge.apiLevel = 25;
    bridge.vibratorPresent = false;
    EXPECT_FALSE(AndroidVibrationManager::HasAmplituideControl());
    EXPECT_FALSE(AndroidVibrationManager::HasVibrator());
    EXPECT_EQ(AndroidVibrationManager::getSDKInt(), 25);
    // The level alone rules out amplitude control, so the vibrator is not asked about it, and
    // getSDKInt reuses the remembered answer.
    EXPECT_EQ(bridge.calls, (Calls{"SDK_INT", "hasVibrator"}));
}

TEST_F(HapticsTest, CancelAndSupport) {
    AndroidVibrationManager::Cancel();
    // Cancelling is the same on every level, so SDK_INT is not queried.
    EXPECT_EQ(bridge.calls, Calls{"cancel"});
    EXPECT_TRUE(AndroidVibrationManager::IsSupport());
}

// VibrationEffect throws on a non-positive duration; there is nothing to feel anyway.
TEST_F(HapticsTest, AZeroLengthOneShotReachesNothing) {
    AndroidVibrationManager::CreateOneShot(0, -1);
    // The request is turned away before even the API level is read.
    EXPECT_TRUE(bridge.calls.empty());
}

}  // namespace
