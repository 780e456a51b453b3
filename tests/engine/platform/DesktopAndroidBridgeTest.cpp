/*
 * Checks the Android bridge used off the device: calls become lines of text, effects get numbers,
 * and settings are answered from a map. A recording bridge stands in for the phone, so a test can
 * compare the entire call history at once. The last test covers the process-wide bridge, which has
 * to be uninstalled again before the installed object goes away.
 */
#include "engine/platform/DesktopAndroidBridge.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "support/RecordingAndroidBridge.h"

namespace engine {
namespace {

// Queries are recorded just like actions, so the list holds all twelve calls in order. Effects are
// numbered from 1 as they are created: the one-shot is 1, the plain waveform 2 and the one with
// amplitudes 3. Playing the last one first therefore gives "vibrate effect 3" before "vibrate
// effect 1".
TEST(DesktopAndroidBridgeTest, RecordsEveryCallAsOneLine) {
    RecordingAndroidBridge bridge;
    bridge.apiLevel = 25;
    bridge.amplitudeControl = false;

    EXPECT_EQ(bridge.sdkInt(), 25);
    EXPECT_TRUE(bridge.hasVibrator());
    EXPECT_FALSE(bridge.hasAmplitudeControl());
    EXPECT_EQ(bridge.defaultAmplitude(), -1);
    bridge.vibrate(50);
    bridge.vibrate({0, 100, 50}, -1);
    const VibrationEffect oneShot = bridge.createOneShot(50, 128);
    const VibrationEffect waveform = bridge.createWaveform({0, 30}, 0);
    const VibrationEffect shaped = bridge.createWaveform({0, 30}, {0, 255}, 1);
    bridge.vibrate(shaped);
    bridge.vibrate(oneShot);
    bridge.cancel();

    EXPECT_NE(oneShot.id, waveform.id);
    EXPECT_EQ(bridge.calls, (std::vector<std::string>{
                                "SDK_INT",
                                "hasVibrator",
                                "hasAmplitudeControl",
                                "DEFAULT_AMPLITUDE",
                                "vibrate 50",
                                "vibrate [0,100,50] -1",
                                "createOneShot 50 128",
                                "createWaveform [0,30] 0",
                                "createWaveform [0,30] [0,255] 1",
                                "vibrate effect 3",
                                "vibrate effect 1",
                                "cancel",
                            }));

    bridge.Clear();
    EXPECT_TRUE(bridge.calls.empty());
}

// A missing setting yields no value rather than a default number, and also logs an error. The call
// is recorded either way.
TEST(DesktopAndroidBridgeTest, ReadsSystemSettingsAndLogsAMissingOne) {
    RecordingAndroidBridge bridge;
    bridge.systemSettings["accelerometer_rotation"] = 1;

    LogCapture log;
    EXPECT_EQ(bridge.getSystemInt("accelerometer_rotation"), 1);
    EXPECT_EQ(bridge.getSystemInt("screen_brightness"), std::nullopt);

    EXPECT_EQ(bridge.calls, (std::vector<std::string>{"getInt accelerometer_rotation", "getInt screen_brightness"}));
    EXPECT_EQ(log.Texts(LogLevel::Error),
              std::vector<std::string>{"Settings$System.getInt(screen_brightness) failed: setting not found"});
}

TEST(AndroidBridgeTest, GetAnswersWithTheInstalledBridgeOrTheDesktopOne) {
    // With nothing installed, the desktop bridge answers.
    EXPECT_NE(dynamic_cast<DesktopAndroidBridge*>(&AndroidBridge::Get()), nullptr);

    RecordingAndroidBridge mine;
    AndroidBridge::Install(&mine);
    AndroidBridge::Get().vibrate(25);
    // The installed bridge is a local object, so it has to be taken out before the test returns,
    // or later calls would reach a destroyed one.
    AndroidBridge::Install(nullptr);

    EXPECT_EQ(mine.calls, std::vector<std::string>{"vibrate 25"});
    EXPECT_NE(&AndroidBridge::Get(), &mine);
}

}  // namespace
}  // namespace engine
