/*
 * Answers the Android calls from plain fields, so code written for the phone can run without one.
 * The vibration calls do nothing, and the effects handed out are made from a running number alone.
 * A system setting is looked up in a map; a missing name is logged and gives an empty result.
 */
#include "engine/platform/DesktopAndroidBridge.h"

#include "engine/core/Log.h"

namespace engine {

int32_t DesktopAndroidBridge::sdkInt() { return apiLevel; }

bool DesktopAndroidBridge::hasVibrator() { return vibratorPresent; }

bool DesktopAndroidBridge::hasAmplitudeControl() { return amplitudeControl; }

// The desktop has no vibrator: the calls land nowhere.
void DesktopAndroidBridge::vibrate(int64_t) {}

void DesktopAndroidBridge::vibrate(const std::vector<int64_t>&, int32_t) {}

void DesktopAndroidBridge::vibrate(VibrationEffect) {}

void DesktopAndroidBridge::cancel() {}

int32_t DesktopAndroidBridge::defaultAmplitude() {
    return -1;  // the value Android defines
}

// The length and amplitude are dropped; the counter goes up by one per effect made, so the first
// gets 1 and the second 2.
VibrationEffect DesktopAndroidBridge::createOneShot(int64_t, int32_t) { return NewEffect(); }

VibrationEffect DesktopAndroidBridge::createWaveform(const std::vector<int64_t>&, int32_t) { return NewEffect(); }

VibrationEffect DesktopAndroidBridge::createWaveform(const std::vector<int64_t>&, const std::vector<int32_t>&, int32_t) {
    return NewEffect();
}

std::optional<int32_t> DesktopAndroidBridge::getSystemInt(const std::string& name) {
    const auto found = systemSettings.find(name);
    if (found == systemSettings.end()) {
        // What Android reports as a SettingNotFoundException.
        Log::Error("Settings$System.getInt(" + name + ") failed: setting not found");
        return std::nullopt;
    }
    return found->second;
}

}  // namespace engine
