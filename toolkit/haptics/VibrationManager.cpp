/*
 * Decides whether a requested vibration is played, then hands its length and amplitude to the
 * platform's backend. The time and type of the last accepted request are shared by all callers,
 * and each new request is measured against them.
 */
#include "toolkit/haptics/VibrationManager.h"

#include <cstdio>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "toolkit/haptics/VibrationBackend.h"

namespace toolkit {
namespace {

// Seven significant digits, trailing zeros dropped: 0.03 reads "0.03", not "0.029999999".
std::string SecondsText(float seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", seconds);
    return text;
}

void Say(const std::string& text) {
    if (VibrationManager::LogEnabled) engine::Log::Info(text);
}

}  // namespace

void VibrationManager::Vibrate(VibrationType type) {
    if (!Enabled) {
        Say("Vibration disabled");
        return;
    }
    const float now = engine::Time::time;
    // With a MinDelay of 0.1 and a MEDIUM accepted at 2.00, a SMALL or MEDIUM at 2.05 is dropped
    // but a BIG passes; at 2.20 each of them passes.
    const float elapsed = now - lastVibrationFrameTime;
    // A new scene restarts game time; a last vibration "in the future" is not a reason to stay silent.
    if (elapsed >= 0 && elapsed < MinDelay && lastVibrationType >= type) {
        Say("Vibration ignored (lower or equal type " + ToString(type) + " / " + ToString(lastVibrationType) +
            " and delay not done " + SecondsText(elapsed) + ") ");
        return;
    }
    // Only accepted requests are recorded. A dropped one does not extend the wait, so a steady
    // stream of equal requests still plays about once per MinDelay.
    lastVibrationFrameTime = now;
    lastVibrationType = type;

    VibrationBackend& backend = VibrationBackend::ForPlatform(engine::Application::platform());
    switch (type) {
        case VibrationType::BIG: backend.Play(type, AndroidBigLen, AndroidBigAmplitude); break;
        case VibrationType::MEDIUM: backend.Play(type, AndroidMediumLen, AndroidMediumAmplitude); break;
        case VibrationType::SMALL: backend.Play(type, AndroidSmallLen, AndroidSmallAmplitude); break;
        // A value outside the three types still reaches the backend, with no duration and the
        // default amplitude.
        default: backend.Play(type, 0, -1); break;
    }
    Say("Vibrate " + ToString(type));
}

}  // namespace toolkit
