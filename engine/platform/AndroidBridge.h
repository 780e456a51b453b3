#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// An android.os.VibrationEffect made by the bridge, handed back to vibrate(). Opaque: only the
// bridge that made it knows what it stands for.
struct VibrationEffect {
    int32_t id = 0;
};

// The few Java calls the phone-only code makes into the Android runtime: the vibrator service, the
// VibrationEffect factory, the build's API level and the system settings. The names follow the
// Java ones so the code that uses them reads like its Java counterpart.
class AndroidBridge {
public:
    virtual ~AndroidBridge() = default;

    // The installed bridge; the desktop one unless another was installed.
    static AndroidBridge& Get();
    // Installs a bridge (not owned); nullptr puts the desktop one back.
    static void Install(AndroidBridge* bridge);

    // android.os.Build$VERSION.SDK_INT
    virtual int32_t sdkInt() = 0;

    // The "vibrator" system service.
    virtual bool hasVibrator() = 0;
    virtual bool hasAmplitudeControl() = 0;
    virtual void vibrate(int64_t milliseconds) = 0;
    virtual void vibrate(const std::vector<int64_t>& pattern, int32_t repeat) = 0;
    virtual void vibrate(VibrationEffect effect) = 0;
    virtual void cancel() = 0;

    // android.os.VibrationEffect, API level 26 and up.
    virtual int32_t defaultAmplitude() = 0;  // DEFAULT_AMPLITUDE
    virtual VibrationEffect createOneShot(int64_t milliseconds, int32_t amplitude) = 0;
    virtual VibrationEffect createWaveform(const std::vector<int64_t>& timings, int32_t repeat) = 0;
    virtual VibrationEffect createWaveform(const std::vector<int64_t>& timings,
                                           const std::vector<int32_t>& amplitudes, int32_t repeat) = 0;

    // android.provider.Settings$System.getInt(contentResolver, name). Empty when the setting cannot
    // be read; the bridge has logged why.
    virtual std::optional<int32_t> getSystemInt(const std::string& name) = 0;
};

}  // namespace engine
