/*
 * Sends vibrations through the Android bridge, choosing by API level between VibrationEffect
 * objects and the older calls that take plain durations and timings. Device facts are asked for on
 * first need and kept in one shared cache until ResetForTests clears it. The API level comes from
 * that cache too, so checking it before each vibration costs little.
 */
#include "toolkit/haptics/AndroidVibrationManager.h"

#include <optional>

#include "engine/platform/AndroidBridge.h"

namespace toolkit {
namespace {

constexpr int32_t kVibrationEffectApiLevel = 26;

// An empty optional means not asked yet, so an answer of false or zero is remembered like any
// other.
struct Cache {
    std::optional<int32_t> sdkInt;
    std::optional<int32_t> defaultAmplitude;
    std::optional<bool> hasVibrator;
    std::optional<bool> hasAmplitudeControl;
};

Cache& Cached() {
    static Cache cache;
    return cache;
}

engine::AndroidBridge& Bridge() { return engine::AndroidBridge::Get(); }

bool HasVibrationEffect() { return AndroidVibrationManager::getSDKInt() >= kVibrationEffectApiLevel; }

}  // namespace

int32_t AndroidVibrationManager::getSDKInt() {
    if (!Cached().sdkInt) Cached().sdkInt = Bridge().sdkInt();
    return *Cached().sdkInt;
}

void AndroidVibrationManager::CreateOneShot(int64_t milliseconds) {
    if (HasVibrationEffect() && !Cached().defaultAmplitude) Cached().defaultAmplitude = Bridge().defaultAmplitude();
    // Below level 26 the default amplitude is not asked for; the -1 passed instead goes unused,
    // because that path plays by duration alone.
    CreateOneShot(milliseconds, Cached().defaultAmplitude.value_or(-1));
}

void AndroidVibrationManager::CreateOneShot(int64_t milliseconds, int32_t amplitude) {
    // VibrationEffect refuses a non-positive duration with an exception; nothing to play anyway.
    if (milliseconds <= 0) return;
    if (HasVibrationEffect()) {
        Bridge().vibrate(Bridge().createOneShot(milliseconds, amplitude));
    } else {
        Bridge().vibrate(milliseconds);
    }
}

void AndroidVibrationManager::CreateWaveform(const std::vector<int64_t>& timings, int32_t repeat) {
    if (HasVibrationEffect()) {
        Bridge().vibrate(Bridge().createWaveform(timings, repeat));
    } else {
        Bridge().vibrate(timings, repeat);
    }
}

void AndroidVibrationManager::CreateWaveform(const std::vector<int64_t>& timings,
                                             const std::vector<int32_t>& amplitudes, int32_t repeat) {
    if (HasVibrationEffect()) {
        Bridge().vibrate(Bridge().createWaveform(timings, amplitudes, repeat));
    } else {
        // The older call has no place for amplitudes, so they are dropped and just the timing
        // pattern plays.
        Bridge().vibrate(timings, repeat);
    }
}

bool AndroidVibrationManager::HasVibrator() {
    if (!Cached().hasVibrator) Cached().hasVibrator = Bridge().hasVibrator();
    return *Cached().hasVibrator;
}

bool AndroidVibrationManager::HasAmplituideControl() {
    // Amplitudes are passed on only with VibrationEffect, so an older device answers no without
    // this question reaching the bridge.
    if (!HasVibrationEffect()) return false;
    if (!Cached().hasAmplitudeControl) Cached().hasAmplitudeControl = Bridge().hasAmplitudeControl();
    return *Cached().hasAmplitudeControl;
}

void AndroidVibrationManager::Cancel() { Bridge().cancel(); }

void AndroidVibrationManager::ResetForTests() { Cached() = Cache{}; }

}  // namespace toolkit
