#pragma once
#include <string>

#include "engine/core/Routine.h"
#include "engine/reflect/Reflect.h"
#include "toolkit/ads/IAdsProvider.h"
#include "toolkit/ads/MonetizationService.h"

namespace toolkit {

// The ads of the platform's monetization service. Its outcomes are handed on at the end of the
// frame in which the service reported them, so the game never reacts from inside the service.
class MonetizationAdsProvider : public IAdsProvider {
    GOBBLER_OBJECT(MonetizationAdsProvider, IAdsProvider, rewardedPlacementId, simplePlacementId, bannerPlacementId,
                   androidGameId, iosGameId)
public:
    std::string rewardedPlacementId = "rewardedVideo";
    std::string simplePlacementId = "video";
    std::string bannerPlacementId = "banner";
    std::string androidGameId;
    std::string iosGameId;

    // The callbacks of the ads in progress.
    AdCallback interstitialCallback;
    AdCallback rewardedCallback;

    void Awake() override;
    void Update() override;

    bool InterstitialReady() override;
    void ShowInterstitialAd(AdCallback callback) override;
    bool RewardedReady() override { return true; }
    void ShowRewardedAd(AdCallback callback) override;
    bool BannerReady() override;
    void ShowBanner() override;
    void HideBanner() override;

private:
    void Show(const std::string& placementId, AdCallback& slot, AdCallback callback);
    engine::Routine Deliver(AdCallback* slot, AdResult result);
};

}  // namespace toolkit
