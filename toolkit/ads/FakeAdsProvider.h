#pragma once
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "toolkit/ads/IAdsProvider.h"
#include "toolkit/ads/UIFakeVideoAd.h"

namespace toolkit {

// Ads for development: each video is an in-game panel of the scene, and a format is ready only
// when its panel is set. Without banners.
class FakeAdsProvider : public IAdsProvider {
    GOBBLER_OBJECT(FakeAdsProvider, IAdsProvider, fakeVideoAdObj, fakeRewardedVideoAdObj)
public:
    engine::Ref<UIFakeVideoAd> fakeVideoAdObj;
    engine::Ref<UIFakeVideoAd> fakeRewardedVideoAdObj;

    bool InterstitialReady() override { return static_cast<bool>(fakeVideoAdObj); }
    void ShowInterstitialAd(AdCallback callback) override;
    bool RewardedReady() override { return static_cast<bool>(fakeRewardedVideoAdObj); }
    void ShowRewardedAd(AdCallback callback) override;

private:
    void Open(const engine::Ref<UIFakeVideoAd>& panel, AdCallback callback);
};

}  // namespace toolkit
