#pragma once
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "toolkit/ads/IAdsProvider.h"
#include "toolkit/ads/UIFakeVideoAd.h"

namespace toolkit {

// Ads for development: each video is an in-game panel. Without banners.
class FakeAdsProvider : public IAdsProvider {
    GOBBLER_OBJECT(FakeAdsProvider, IAdsProvider, fakeVideoAdObj, fakeRewardedVideoAdObj, createMissingPanels)
public:
    engine::Ref<UIFakeVideoAd> fakeVideoAdObj;
    engine::Ref<UIFakeVideoAd> fakeRewardedVideoAdObj;
    // Builds default panels for the ones the scene leaves empty, so the provider works on its own.
    bool createMissingPanels = true;

    void Awake() override;

    bool InterstitialReady() override { return static_cast<bool>(fakeVideoAdObj); }
    void ShowInterstitialAd(AdCallback callback) override;
    bool RewardedReady() override { return static_cast<bool>(fakeRewardedVideoAdObj); }
    void ShowRewardedAd(AdCallback callback) override;

private:
    void Open(const engine::Ref<UIFakeVideoAd>& panel, AdCallback callback);
};

}  // namespace toolkit
