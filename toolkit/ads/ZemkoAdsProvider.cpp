/*
 * Passes ad requests to the Brelk facade and converts its completion signals into AdResult values.
 * Update has to keep running while an ad is open, because it pumps the backend that delivers those
 * signals.
 */
#include "toolkit/ads/ZemkoAdsProvider.h"

#include <utility>

#include "toolkit/brelk/Brelk.h"

namespace toolkit {

bool ZemkoAdsProvider::InterstitialReady() { return Brelk::IsInterstitialAvailable(); }

void ZemkoAdsProvider::ShowInterstitialAd(AdCallback callback) {
    Brelk::ShowInterstitial(
        [callback = std::move(callback)] {
            if (callback) callback(AdResult::Finished);
        },
        false);
}

bool ZemkoAdsProvider::RewardedReady() { return Brelk::IsRewardedVideoAvailable(); }

void ZemkoAdsProvider::ShowRewardedAd(AdCallback callback) {
    Brelk::ShowRewardedVideo([callback = std::move(callback)](bool rewarded) {
        if (callback) callback(rewarded ? AdResult::Finished : AdResult::Failed);
    });
}

// Nothing here waits for the banner to appear, so no display callback is passed.
void ZemkoAdsProvider::ShowBanner() { Brelk::ShowBanner(nullptr); }

void ZemkoAdsProvider::HideBanner() { Brelk::HideBanner(); }

void ZemkoAdsProvider::Update() { Brelk::DispatchCallbacks(); }

}  // namespace toolkit
