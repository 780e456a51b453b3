#pragma once
#include <cstdint>

#include "toolkit/haptics/VibrationType.h"

namespace toolkit {

// The game's one entry point for a short vibration. Requests that come too soon after one at
// least as strong are dropped; the rest go to the platform's VibrationBackend.
class VibrationManager {
public:
    static inline bool Enabled = true;
    // Seconds of game time: slow motion stretches the spacing in real time.
    static inline float MinDelay = 0.1f;
    static inline int64_t AndroidSmallLen = 25;
    static inline int32_t AndroidSmallAmplitude = 64;
    static inline int64_t AndroidMediumLen = 100;
    static inline int32_t AndroidMediumAmplitude = 128;
    static inline int64_t AndroidBigLen = 300;
    static inline int32_t AndroidBigAmplitude = -1;  // the device's default amplitude
    static inline bool LogEnabled = true;
    static inline float lastVibrationFrameTime = -1;
    static inline VibrationType lastVibrationType = VibrationType::SMALL;

    static void Vibrate(VibrationType type);
};

}  // namespace toolkit
