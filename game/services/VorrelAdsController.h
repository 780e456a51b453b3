#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "game/services/PlatformAdConfig.h"
#include "toolkit/ads/AdsController.h"
#include "toolkit/singletons/UniqueInstance.h"

namespace game {

// The game's ad policy: which provider per platform, when an interstitial is due (a time gap
// after the last ad, or a number of games without one) and what counts as a rewarded success.
// Times are unscaled seconds since the application started, so slow motion and pause don't
// stretch the gaps. Nothing is saved: each launch starts afresh.
class VorrelAdsController : public toolkit::UniqueInstance<VorrelAdsController> {
    GOBBLER_OBJECT(VorrelAdsController, toolkit::UniqueInstance<VorrelAdsController>, adsController, iosAdConfig, androidAdConfig, disableAds)
public:
    using Action = std::function<void()>;

    engine::Ref<toolkit::AdsController> adsController;
    PlatformAdConfig iosAdConfig;
    PlatformAdConfig androidAdConfig;
    bool disableAds = false;

    const PlatformAdConfig* currentAdConfig = nullptr;
    float nextMinAdPlayTime = 0;
    int32_t currentNoAdGames = 0;

    // The development build stands in for the editor: rewarded videos count as watched there.
    static bool InEditor();

    bool ShouldPlayAd();
    // At the end of a game: an interstitial when one is due, then `action` (at once otherwise).
    void EndGameAd(const Action& action);
    // An interstitial; `action` runs when it is over, whatever the outcome.
    void DoActionWithAd(const Action& action);
    void DoActionWithRewardedAd(const Action& sucessAction, const Action& failedAction);
    bool IsRewaredVideoReady();
    void ShowBanner();
    void HideBanner();
    void OnAdPlayed(toolkit::AdResult result);

protected:
    void AwakeInstance() override;

private:
    static float Now();
};

}  // namespace game
