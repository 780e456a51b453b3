#include "engine/platform/DesktopAndroidBridge.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

template <class T>
std::string ListText(const std::vector<T>& values) {
    std::string text = "[";
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) text += ",";
        text += std::to_string(values[i]);
    }
    return text + "]";
}

}  // namespace

int32_t DesktopAndroidBridge::sdkInt() {
    calls.push_back("SDK_INT");
    return apiLevel;
}

bool DesktopAndroidBridge::hasVibrator() {
    calls.push_back("hasVibrator");
    return vibratorPresent;
}

bool DesktopAndroidBridge::hasAmplitudeControl() {
    calls.push_back("hasAmplitudeControl");
    return amplitudeControl;
}

void DesktopAndroidBridge::vibrate(int64_t milliseconds) { calls.push_back("vibrate " + std::to_string(milliseconds)); }

void DesktopAndroidBridge::vibrate(const std::vector<int64_t>& pattern, int32_t repeat) {
    calls.push_back("vibrate " + ListText(pattern) + " " + std::to_string(repeat));
}

void DesktopAndroidBridge::vibrate(VibrationEffect effect) {
    calls.push_back("vibrate effect " + std::to_string(effect.id));
}

void DesktopAndroidBridge::cancel() { calls.push_back("cancel"); }

int32_t DesktopAndroidBridge::defaultAmplitude() {
    calls.push_back("DEFAULT_AMPLITUDE");
    return -1;  // the value Android defines
}

VibrationEffect DesktopAndroidBridge::createOneShot(int64_t milliseconds, int32_t amplitude) {
    calls.push_back("createOneShot " + std::to_string(milliseconds) + " " + std::to_string(amplitude));
    return NewEffect();
}

VibrationEffect DesktopAndroidBridge::createWaveform(const std::vector<int64_t>& timings, int32_t repeat) {
    calls.push_back("createWaveform " + ListText(timings) + " " + std::to_string(repeat));
    return NewEffect();
}

VibrationEffect DesktopAndroidBridge::createWaveform(const std::vector<int64_t>& timings,
                                                     const std::vector<int32_t>& amplitudes, int32_t repeat) {
    calls.push_back("createWaveform " + ListText(timings) + " " + ListText(amplitudes) + " " + std::to_string(repeat));
    return NewEffect();
}

std::optional<int32_t> DesktopAndroidBridge::getSystemInt(const std::string& name) {
    calls.push_back("getInt " + name);
    const auto found = systemSettings.find(name);
    if (found == systemSettings.end()) {
        // What Android reports as a SettingNotFoundException.
        Log::Error("Settings$System.getInt(" + name + ") failed: setting not found");
        return std::nullopt;
    }
    return found->second;
}

}  // namespace engine
