#pragma once
#include <cstdint>
#include <vector>

namespace toolkit {

// The phone's vibrator, through the engine's Android bridge. From API level 26 on, vibrations go
// through VibrationEffect (which knows amplitudes); below it, the plain vibrate calls.
// The bridge's answers that cannot change while the game runs are read once.
class AndroidVibrationManager {
public:
    static void CreateOneShot(int64_t milliseconds);
    static void CreateOneShot(int64_t milliseconds, int32_t amplitude);
    static void CreateWaveform(const std::vector<int64_t>& timings, int32_t repeat);
    static void CreateWaveform(const std::vector<int64_t>& timings, const std::vector<int32_t>& amplitudes,
                               int32_t repeat);
    static bool HasVibrator();
    static bool HasAmplituideControl();
    static void Cancel();
    static bool IsSupport() { return true; }
    static int32_t getSDKInt();

    // Forgets the cached answers, for tests that switch bridges or API levels.
    static void ResetForTests();
};

}  // namespace toolkit
