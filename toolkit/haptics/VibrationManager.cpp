#include "toolkit/haptics/VibrationManager.h"

#include <cstdio>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Haptics.h"
#include "toolkit/haptics/AndroidVibrationManager.h"
#include "toolkit/haptics/IosTapticManager.h"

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
    const float elapsed = now - lastVibrationFrameTime;
    // A new scene restarts game time; a last vibration "in the future" is not a reason to stay silent.
    if (elapsed >= 0 && elapsed < MinDelay && lastVibrationType >= type) {
        Say("Vibration ignored (lower or equal type " + ToString(type) + " / " + ToString(lastVibrationType) +
            " and delay not done " + SecondsText(elapsed) + ") ");
        return;
    }
    lastVibrationFrameTime = now;
    lastVibrationType = type;

    switch (type) {
        case VibrationType::BIG: Play(type, AndroidBigLen, AndroidBigAmplitude); break;
        case VibrationType::MEDIUM: Play(type, AndroidMediumLen, AndroidMediumAmplitude); break;
        case VibrationType::SMALL: Play(type, AndroidSmallLen, AndroidSmallAmplitude); break;
        default: Play(type, 0, -1); break;
    }
    Say("Vibrate " + ToString(type));
}

void VibrationManager::Play(VibrationType type, int64_t milliseconds, int32_t amplitude) {
    using engine::RuntimePlatform;
    const RuntimePlatform platform = engine::Application::platform();
    if (platform == RuntimePlatform::IPhonePlayer) {
        // The taptic engine has no durations: the three strengths map onto its three impacts.
        switch (type) {
            case VibrationType::SMALL: IosTapticManager::Impact(ImpactFeedback::Light); break;
            case VibrationType::MEDIUM: IosTapticManager::Impact(ImpactFeedback::Medium); break;
            case VibrationType::BIG: IosTapticManager::Impact(ImpactFeedback::Heavy); break;
        }
        return;
    }
    AndroidVibrationManager::CreateOneShot(milliseconds, amplitude);
    if (platform == RuntimePlatform::LinuxPlayer) {
        // The default amplitude is the strongest one the game asks for.
        const float strength = amplitude < 0 ? 1.0f : static_cast<float>(amplitude) / 255.0f;
        engine::Haptics::Rumble(strength, static_cast<int>(milliseconds));
    }
}

}  // namespace toolkit
