/*
 * Plays a vibration in the way the platform knows: a taptic impact on iOS, a timed one-shot on
 * Android, and on the desktop that same one-shot followed by a gamepad rumble. ForPlatform picks
 * the backend, and each kind exists once and holds no state of its own.
 */
#include "toolkit/haptics/VibrationBackend.h"

#include "engine/platform/Haptics.h"
#include "toolkit/haptics/AndroidVibrationManager.h"
#include "toolkit/haptics/IosTapticManager.h"

namespace toolkit {
namespace {

class IosBackend final : public VibrationBackend {
public:
    // The taptic engine has no durations: the three strengths map onto its three impacts.
    void Play(VibrationType type, int64_t, int32_t) override {
        // A value outside the three strengths matches no case and plays nothing.
        switch (type) {
            case VibrationType::SMALL: IosTapticManager::Impact(ImpactFeedback::Light); break;
            case VibrationType::MEDIUM: IosTapticManager::Impact(ImpactFeedback::Medium); break;
            case VibrationType::BIG: IosTapticManager::Impact(ImpactFeedback::Heavy); break;
        }
    }
};

class AndroidBackend : public VibrationBackend {
public:
    void Play(VibrationType, int64_t milliseconds, int32_t amplitude) override {
        AndroidVibrationManager::CreateOneShot(milliseconds, amplitude);
    }
};

class DesktopBackend final : public AndroidBackend {
public:
    void Play(VibrationType type, int64_t milliseconds, int32_t amplitude) override {
        AndroidBackend::Play(type, milliseconds, amplitude);
        // The default amplitude is the strongest one the game asks for.
        const float strength = amplitude < 0 ? 1.0f : static_cast<float>(amplitude) / 255.0f;
        // An amplitude of 128 gives a strength of about 0.5 and 64 about 0.25, while -1 gives the
        // full 1.
        engine::Haptics::Rumble(strength, static_cast<int>(milliseconds));
    }
};

}  // namespace

VibrationBackend& VibrationBackend::ForPlatform(engine::RuntimePlatform platform) {
    // Function statics live until the program ends, so a caller may hold on to the returned
    // reference.
    static IosBackend ios;
    static AndroidBackend android;
    static DesktopBackend desktop;
    switch (platform) {
        case engine::RuntimePlatform::IPhonePlayer: return ios;
        case engine::RuntimePlatform::Android: return android;
        // Leaves the switch for the shared return below, which also serves a platform value
        // outside the list.
        case engine::RuntimePlatform::LinuxPlayer: break;
    }
    return desktop;
}

}  // namespace toolkit
