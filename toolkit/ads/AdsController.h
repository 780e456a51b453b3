#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "toolkit/ads/AdResult.h"
#include "toolkit/ads/IAdsProvider.h"

namespace toolkit {

// The one door to the ad provider in use. Whatever goes wrong (no provider, nothing loaded) the
// caller still hears back once, with Failed, so a waiting screen never hangs.
class AdsController : public engine::Behaviour {
    GOBBLER_OBJECT(AdsController, engine::Behaviour, provider)
public:
    engine::Ref<IAdsProvider> provider;  // may be empty

    void ShowVideoAd(const AdCallback& callback);
    void ShowRewardedAd(const AdCallback& callback);
    bool RewardedVideoReady();
    bool BannerReady();
    void ShowBanner();
    void HideBanner();
};

}  // namespace toolkit
