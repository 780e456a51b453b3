/*
 * Reports an activation on Awake and on each return from pause, initialising the SDK first when
 * needed.
 */
#include "game/services/SocialSdkController.h"

#include "engine/core/Log.h"
#include "game/services/SocialSdk.h"

namespace game {

void SocialSdkController::Awake() { Activate("creation"); }

void SocialSdkController::OnApplicationPause(bool paused) {
    if (!paused) Activate("resume");
}

void SocialSdkController::Activate(const std::string& when) {
    SocialSdk::Backend& sdk = SocialSdk::Get();
    if (sdk.IsInitialized()) {
        if (when == "resume") engine::Log::Info("Social SDK activated on resume", this);
        sdk.ActivateApp();
        return;
    }
    // The activation waits until Init completes. The text is captured by value because the
    // callback may run after this call has returned.
    sdk.Init([this, when] {
        engine::Log::Info("Social SDK initialised on " + when, this);
        SocialSdk::Get().ActivateApp();
    });
}

}  // namespace game
