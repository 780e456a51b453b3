/*
 * Answers the publisher's ad calls on desktop by logging them, playing videos through one shared
 * player and noting whether the banner is up.
 */
#include "toolkit/brelk/DesktopBrelk.h"

#include <utility>

#include "engine/core/Log.h"

namespace toolkit {

void DesktopBrelk::ShowInterstitial(Brelk::CompleteAction onComplete, bool ignoreConditions) {
    engine::Log::Info(std::string("Brelk: ShowInterstitial, ignoreConditions ") + (ignoreConditions ? "true" : "false"));
    // The flag is dropped because an interstitial's completion carries no outcome: it completes
    // whether or not the video was watched.
    video.Play("interstitial", [onComplete = std::move(onComplete)](bool) {
        if (onComplete) onComplete();
    });
}

void DesktopBrelk::ShowRewardedVideo(Brelk::RewardAction onComplete) {
    engine::Log::Info("Brelk: ShowRewardedVideo");
    video.Play("rewarded video", std::move(onComplete));
}

void DesktopBrelk::ShowBanner(Brelk::CompleteAction onBannerDisplayed) {
    engine::Log::Info("Brelk: ShowBanner");
    bannerShown = true;
    // The banner counts as displayed immediately, so the callback runs before this call returns.
    if (onBannerDisplayed) onBannerDisplayed();
}

void DesktopBrelk::HideBanner() {
    engine::Log::Info("Brelk: HideBanner");
    bannerShown = false;
}

}  // namespace toolkit
