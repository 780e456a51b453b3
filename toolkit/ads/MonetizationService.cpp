/*
 * Keeps the one installed monetization backend and implements the desktop one, which plays pretend
 * videos. Order matters on desktop: until Initialize has stored a game id, videos are not ready
 * and banner loading reports an error. A video that was started ends in a later DispatchCallbacks,
 * and its finish handler is called from there.
 */
#include "toolkit/ads/MonetizationService.h"

#include <utility>

#include "engine/core/Log.h"

namespace toolkit {
namespace {

// A function-local static is built on first use, so a backend exists even when Get is called
// before SetBackend.
std::unique_ptr<MonetizationService::Backend>& Installed() {
    static std::unique_ptr<MonetizationService::Backend> backend = std::make_unique<MonetizationService::Desktop>();
    return backend;
}

}  // namespace

MonetizationService::Backend& MonetizationService::SetBackend(std::unique_ptr<Backend> backend) {
    // The assignment destroys the previous backend, so a reference kept from an earlier Get must
    // not be used afterwards.
    Installed() = backend ? std::move(backend) : std::make_unique<Desktop>();
    return *Installed();
}

MonetizationService::Backend& MonetizationService::Get() { return *Installed(); }

void MonetizationService::Desktop::Initialize(const std::string& id, bool testMode) {
    engine::Log::Info("Monetization: Initialize " + id + (testMode ? " (test mode)" : ""));
    gameId = id;
}

bool MonetizationService::Desktop::IsReady(const std::string& placementId) {
    // One player serves all placements: while "video" is playing, "rewardedVideo" is not ready
    // either.
    return IsInitialized() && !placementId.empty() && !video.playing();
}

bool MonetizationService::Desktop::Show(const std::string& placementId, FinishHandler onFinish) {
    // Returning before Play leaves the handler uncalled, as a false result promises. Play would
    // answer the handler itself if it refused a second video.
    if (!IsReady(placementId)) return false;
    engine::Log::Info("Monetization: Show " + placementId);
    video.Play(placementId, [onFinish = std::move(onFinish)](bool watched) {
        if (onFinish) onFinish(watched ? ShowResult::Finished : ShowResult::Failed);
    });
    return true;
}

void MonetizationService::Desktop::LoadBanner(const std::string& placementId, BannerLoaded onLoaded,
                                              BannerError onError) {
    engine::Log::Info("Monetization: LoadBanner " + placementId);
    if (!IsInitialized()) {
        if (onError) onError("service not initialized");
        return;
    }
    loadedBanner = placementId;
    if (onLoaded) onLoaded();
}

bool MonetizationService::Desktop::IsBannerReady(const std::string& placementId) {
    // Only the placement loaded last is ready. The empty check keeps an empty id from matching
    // before a banner was loaded.
    return !placementId.empty() && loadedBanner == placementId;
}

void MonetizationService::Desktop::ShowBanner(const std::string& placementId) {
    engine::Log::Info("Monetization: ShowBanner " + placementId);
    bannerShown = true;
}

void MonetizationService::Desktop::HideBanner() {
    engine::Log::Info("Monetization: HideBanner");
    bannerShown = false;
}

}  // namespace toolkit
