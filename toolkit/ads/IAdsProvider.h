#pragma once
#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflect.h"
#include "toolkit/ads/AdResult.h"

namespace toolkit {

// One ad network as the ads controller sees it. A show operation calls its callback exactly once
// with the outcome. Banners are optional: a provider without them is never banner-ready.
class IAdsProvider : public engine::Behaviour {
    GOBBLER_OBJECT(IAdsProvider, engine::Behaviour)
public:
    virtual bool InterstitialReady() = 0;
    virtual void ShowInterstitialAd(AdCallback callback) = 0;
    virtual bool RewardedReady() = 0;
    virtual void ShowRewardedAd(AdCallback callback) = 0;
    virtual bool BannerReady() { return false; }
    virtual void ShowBanner() {}
    virtual void HideBanner() {}
};

}  // namespace toolkit
