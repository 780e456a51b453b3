#pragma once
#include <map>

#include "engine/platform/AndroidBridge.h"

namespace engine {

// Stands in for the Android runtime on the desktop: answers from its fields and does nothing else,
// so the phone-only code runs here.
class DesktopAndroidBridge : public AndroidBridge {
public:
    int32_t apiLevel = 26;
    bool vibratorPresent = true;
    bool amplitudeControl = true;
    // Settings$System values; a name missing here cannot be read.
    std::map<std::string, int32_t> systemSettings;

    int32_t sdkInt() override;
    bool hasVibrator() override;
    bool hasAmplitudeControl() override;
    void vibrate(int64_t milliseconds) override;
    void vibrate(const std::vector<int64_t>& pattern, int32_t repeat) override;
    void vibrate(VibrationEffect effect) override;
    void cancel() override;
    int32_t defaultAmplitude() override;
    VibrationEffect createOneShot(int64_t milliseconds, int32_t amplitude) override;
    VibrationEffect createWaveform(const std::vector<int64_t>& timings, int32_t repeat) override;
    VibrationEffect createWaveform(const std::vector<int64_t>& timings, const std::vector<int32_t>& amplitudes,
                                   int32_t repeat) override;
    std::optional<int32_t> getSystemInt(const std::string& name) override;

private:
    VibrationEffect NewEffect() { return {++effectsMade_}; }

    int32_t effectsMade_ = 0;
};

}  // namespace engine
