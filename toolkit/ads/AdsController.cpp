/*
 * Routes ad requests to the one configured provider after checking that it exists and reports the
 * format ready. A video request refused here answers its callback with Failed before the call
 * returns, while an accepted one hands the callback to the provider, which then owes the answer.
 * Banner requests have no callback, so a refusal shows only in the log.
 */
#include "toolkit/ads/AdsController.h"

#include "engine/core/Log.h"

namespace toolkit {
namespace {

constexpr const char* NoProvider = "No video provider defined";

// Callers may pass an empty callback; invoking an empty std::function would throw, hence the
// check.
void Tell(const AdCallback& callback, AdResult result) {
    if (callback) callback(result);
}

}  // namespace

void AdsController::ShowVideoAd(const AdCallback& callback) {
    engine::Log::Info("ShowVideoAd", this);
    if (!provider) {
        engine::Log::Error(NoProvider, this);
        Tell(callback, AdResult::Failed);
    } else if (provider->InterstitialReady()) {
        provider->ShowInterstitialAd(callback);
    } else {
        engine::Log::Warning("Interstitial ad provider not ready", this);
        Tell(callback, AdResult::Failed);
    }
}

void AdsController::ShowRewardedAd(const AdCallback& callback) {
    engine::Log::Info("ShowRewardedAd", this);
    if (!provider) {
        engine::Log::Error(NoProvider, this);
        Tell(callback, AdResult::Failed);
    } else if (provider->RewardedReady()) {
        provider->ShowRewardedAd(callback);
    } else {
        engine::Log::Warning("Rewarded ad provider not ready", this);
        Tell(callback, AdResult::Failed);
    }
}

// A missing provider reads as not ready, so this can be asked at any time without an error in the
// log.
bool AdsController::RewardedVideoReady() { return provider && provider->RewardedReady(); }

bool AdsController::BannerReady() { return provider && provider->BannerReady(); }

void AdsController::ShowBanner() {
    engine::Log::Info("ShowBanner", this);
    if (!provider) {
        engine::Log::Error(NoProvider, this);
    } else if (provider->BannerReady()) {
        provider->ShowBanner();
    } else {
        engine::Log::Warning("Banner ad provider not ready", this);
    }
}

void AdsController::HideBanner() {
    engine::Log::Info("HideBanner", this);
    if (!provider) {
        engine::Log::Error(NoProvider, this);
        return;
    }
    // Hiding skips the readiness check, so a banner can be taken down even when the provider no
    // longer reports one ready.
    provider->HideBanner();
}

}  // namespace toolkit
