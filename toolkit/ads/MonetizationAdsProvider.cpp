/*
 * Connects the game's ad interface to the monetization service. Awake initializes the service and
 * requests the banner. A show call parks its callback in the slot of its format, and Update pumps
 * the service so that outcomes can arrive. Each outcome goes through the Deliver routine, which
 * waits for the end of the frame, empties the slot and calls the callback.
 */
#include "toolkit/ads/MonetizationAdsProvider.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"

namespace toolkit {
namespace {

// Anything other than finished or skipped becomes Failed, including a value added to the service's
// enum later.
AdResult ToAdResult(MonetizationService::ShowResult result) {
    switch (result) {
        case MonetizationService::ShowResult::Finished: return AdResult::Finished;
        case MonetizationService::ShowResult::Skipped: return AdResult::Skipped;
        default: return AdResult::Failed;
    }
}

}  // namespace

void MonetizationAdsProvider::Awake() {
    MonetizationService::Backend& service = MonetizationService::Get();
    const bool ios = engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer;
    // Every platform other than the iPhone takes the Android id, desktop included.
    const std::string& gameId = ios ? iosGameId : androidGameId;
    // Without a game id for this platform the service is not initialized here and no banner is
    // requested.
    if (!service.IsSupported() || gameId.empty()) return;
    service.Initialize(gameId, true);
    if (bannerPlacementId.empty()) return;
    service.LoadBanner(
        bannerPlacementId, [this] { engine::Log::Info("Monetization banner loaded", this); },
        [this](const std::string& message) { engine::Log::Warning("Monetization banner not loaded : " + message, this); });
}

void MonetizationAdsProvider::Update() { MonetizationService::Get().DispatchCallbacks(); }

bool MonetizationAdsProvider::InterstitialReady() { return MonetizationService::Get().IsReady(simplePlacementId); }

void MonetizationAdsProvider::ShowInterstitialAd(AdCallback callback) {
    Show(simplePlacementId, interstitialCallback, std::move(callback));
}

void MonetizationAdsProvider::ShowRewardedAd(AdCallback callback) {
    Show(rewardedPlacementId, rewardedCallback, std::move(callback));
}

void MonetizationAdsProvider::Show(const std::string& placementId, AdCallback& slot, AdCallback callback) {
    // Stored before the service is asked, so the callback is in place whenever the outcome
    // arrives.
    slot = std::move(callback);
    // The slot is a member of this provider, so its address stays valid after this call returns,
    // for as long as the provider exists.
    AdCallback* target = &slot;
    const bool shown = MonetizationService::Get().Show(placementId, [this, target](MonetizationService::ShowResult r) {
        StartRoutine(Deliver(target, ToAdResult(r)));
    });
    if (!shown) {
        // Nothing to show for the placement: the caller still hears back once, as a failure.
        engine::Log::Warning("Monetization placement has no content: " + placementId, this);
        StartRoutine(Deliver(target, AdResult::Failed));
    }
}

engine::Routine MonetizationAdsProvider::Deliver(AdCallback* slot, AdResult result) {
    co_await engine::EndOfFrame();
    // The slot is emptied before the callback runs, so a callback that shows the next ad can store
    // its own in the same slot without having it wiped afterwards.
    AdCallback callback = std::move(*slot);
    *slot = nullptr;
    // An ad shown with an empty callback also ends here, with an error in the log.
    if (!callback) {
        engine::Log::Error("Get ad result but no callback defined", this);
        co_return;
    }
    callback(result);
}

bool MonetizationAdsProvider::BannerReady() { return MonetizationService::Get().IsBannerReady(bannerPlacementId); }

void MonetizationAdsProvider::ShowBanner() { MonetizationService::Get().ShowBanner(bannerPlacementId); }

void MonetizationAdsProvider::HideBanner() { MonetizationService::Get().HideBanner(); }

}  // namespace toolkit
