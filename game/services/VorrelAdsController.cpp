/*
 * Decides at each game end whether an interstitial is due, and runs the caller's action with or
 * without one. AwakeInstance picks the platform's policy, which the interstitial and rewarded
 * paths need. Two values carry the state between calls: ShouldPlayAd reads the earliest time for
 * the next ad and the count of games without one, EndGameAd raises the count, and OnAdPlayed
 * resets both once an ad has ended.
 */
#include "game/services/VorrelAdsController.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"

namespace game {
namespace {

void Run(const VorrelAdsController::Action& action) {
    if (action) action();
}

}  // namespace

bool VorrelAdsController::InEditor() { return engine::Application::isDevelopmentBuild(); }

// Real time, not the per-frame-capped unscaled clock: a long frame, a full-screen ad or time in
// the background count in full towards the gap between ads.
float VorrelAdsController::Now() { return engine::Time::realtimeSinceStartup; }

void VorrelAdsController::AwakeInstance() {
    const bool ios = engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer;
    // Points into this object's own fields, so later changes to that config apply at once. Any
    // platform other than iOS uses the Android policy.
    currentAdConfig = ios ? &iosAdConfig : &androidAdConfig;
    if (adsController) {
        adsController->provider = currentAdConfig->provider;
    } else {
        engine::Log::Error("VorrelAdsController has no ads controller: no ads will show", this);
    }
    // Counted from application start, not from this moment: with 30, the time rule allows no ad in
    // the first 30 seconds.
    nextMinAdPlayTime = static_cast<float>(currentAdConfig->minAdDelaySeconds);
}

bool VorrelAdsController::ShouldPlayAd() {
    if (!currentAdConfig) return false;
    engine::Log::Info("ShouldPlayAd: currentNoAdGames " + std::to_string(currentNoAdGames) + ", disableAds " +
                          (disableAds ? "true" : "false") + ", time " + std::to_string(Now()) +
                          ", nextMinAdPlayTime " + std::to_string(nextMinAdPlayTime),
                      this);
    if (disableAds) return false;
    // Overrides the time gap. With a maximum of 2, three game ends without an ad bring the count
    // to 3, so the fourth shows one.
    if (currentNoAdGames > currentAdConfig->maxNoAdGames) return true;
    return Now() > nextMinAdPlayTime;
}

void VorrelAdsController::EndGameAd(const Action& action) {
    if (ShouldPlayAd()) {
        DoActionWithAd(action);
        return;
    }
    ++currentNoAdGames;
    Run(action);
}

void VorrelAdsController::DoActionWithAd(const Action& action) {
    if (!currentAdConfig || !adsController) {
        Run(action);
        return;
    }
    // Booked before the ad is requested, so that a provider answering at once has its final gap
    // from OnAdPlayed kept and not overwritten here.
    nextMinAdPlayTime = Now() + static_cast<float>(currentAdConfig->minAdDelaySeconds);
    // The counter is cleared after asking: a provider that answers at once has already been
    // booked by OnAdPlayed, which clears it too.
    adsController->ShowVideoAd([this, action](toolkit::AdResult result) {
        Run(action);
        OnAdPlayed(result);
    });
    currentNoAdGames = 0;
}

void VorrelAdsController::DoActionWithRewardedAd(const Action& sucessAction, const Action& failedAction) {
    if (!currentAdConfig || !adsController) {
        engine::Log::Error("No ads controller for a rewarded video", this);
        Run(failedAction);
        return;
    }
    adsController->ShowRewardedAd([this, sucessAction, failedAction](toolkit::AdResult result) {
        // A provisional gap, already in place if the action asks ShouldPlayAd; OnAdPlayed then
        // sets the final one.
        nextMinAdPlayTime = Now() + static_cast<float>(currentAdConfig->minAdDelaySeconds);
        // The development build takes the success action whatever the result, but OnAdPlayed still
        // receives the real result, so an unfinished ad books the shorter gap.
        Run(result == toolkit::AdResult::Finished || InEditor() ? sucessAction : failedAction);
        OnAdPlayed(result);
    });
}

bool VorrelAdsController::IsRewaredVideoReady() {
    if (disableAds) return false;
    return (adsController && adsController->RewardedVideoReady()) || InEditor();
}

void VorrelAdsController::ShowBanner() {
    if (disableAds || !adsController) return;
    adsController->ShowBanner();
}

void VorrelAdsController::HideBanner() {
    // Works even with ads disabled, so a banner already showing can still be removed.
    if (adsController) adsController->HideBanner();
}

void VorrelAdsController::OnAdPlayed(toolkit::AdResult result) {
    if (!currentAdConfig) return;
    currentNoAdGames = 0;
    const int32_t gap = result == toolkit::AdResult::Finished ? currentAdConfig->completedAdDelaySeconds
                                                              : currentAdConfig->minAdDelaySeconds;
    nextMinAdPlayTime = Now() + static_cast<float>(gap);
}

}  // namespace game
