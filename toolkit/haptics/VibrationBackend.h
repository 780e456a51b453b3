#pragma once
#include <cstdint>

#include "engine/platform/Application.h"
#include "toolkit/haptics/VibrationType.h"

namespace toolkit {

// Where a vibration that the VibrationManager lets through is played. The manager decides whether
// and how long; a backend only knows how its platform vibrates.
class VibrationBackend {
public:
    virtual ~VibrationBackend() = default;

    // `milliseconds` and `amplitude` (1 to 255, -1 for the device's default) are the Android
    // one-shot's; a backend without durations plays the strength of `type`.
    virtual void Play(VibrationType type, int64_t milliseconds, int32_t amplitude) = 0;

    // The backend of `platform`: the taptic engine on iOS, the vibrator on Android, and on the
    // desktop the Android stand-in and a gamepad's rumble.
    static VibrationBackend& ForPlatform(engine::RuntimePlatform platform);
};

}  // namespace toolkit
