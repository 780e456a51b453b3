/*
 * Shows development ads by opening the scene panel of the requested format and passing it the
 * callback, which the panel answers when its ad ends.
 */
#include "toolkit/ads/FakeAdsProvider.h"

#include <utility>

#include "engine/core/Log.h"

namespace toolkit {

void FakeAdsProvider::ShowInterstitialAd(AdCallback callback) { Open(fakeVideoAdObj, std::move(callback)); }

void FakeAdsProvider::ShowRewardedAd(AdCallback callback) { Open(fakeRewardedVideoAdObj, std::move(callback)); }

void FakeAdsProvider::Open(const engine::Ref<UIFakeVideoAd>& panel, AdCallback callback) {
    // Reached when a caller did not check readiness first. With no panel to answer later, the
    // failure has to be reported here.
    if (!panel) {
        engine::Log::Warning("Fake video ad panel missing", this);
        if (callback) callback(AdResult::Failed);
        return;
    }
    engine::Log::Info("Fake video ad shown: " + panel->gameObject().name, this);
    panel->Show(std::move(callback));
}

}  // namespace toolkit
