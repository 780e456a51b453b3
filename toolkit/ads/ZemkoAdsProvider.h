#pragma once
#include "engine/reflect/Reflect.h"
#include "toolkit/ads/IAdsProvider.h"

namespace toolkit {

// The ads of the publisher SDK. The SDK only says whether a rewarded video earned its reward, so
// a lost reward reads as Failed; an interstitial that ends always reads as Finished.
class ZemkoAdsProvider : public IAdsProvider {
    GOBBLER_OBJECT(ZemkoAdsProvider, IAdsProvider)
public:
    bool InterstitialReady() override;
    void ShowInterstitialAd(AdCallback callback) override;
    bool RewardedReady() override;
    void ShowRewardedAd(AdCallback callback) override;
    bool BannerReady() override { return true; }
    void ShowBanner() override;
    void HideBanner() override;

    // The SDK's outcomes reach the game from here, on the main thread.
    void Update() override;
};

}  // namespace toolkit
