/*
 * Stands in for a real ad provider in tests: public fields set its readiness and outcome, and
 * `shown` records each show or hide request in order. Both ad kinds go through one private method,
 * which either answers inside the call or keeps the callback for a later Complete().
 */
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "toolkit/ads/IAdsProvider.h"

namespace adstest {

// A provider whose readiness and outcome the test sets; it answers at once, or holds the
// callback until the test calls Complete().
class ScriptedAdsProvider : public toolkit::IAdsProvider {
    GOBBLER_OBJECT(ScriptedAdsProvider, toolkit::IAdsProvider)
public:
    bool interstitialReady = true;
    bool rewardedReady = true;
    bool bannerReady = false;
    bool answerAtOnce = true;
    toolkit::AdResult outcome = toolkit::AdResult::Finished;
    std::vector<std::string> shown;
    toolkit::AdCallback held;

    bool InterstitialReady() override { return interstitialReady; }
    void ShowInterstitialAd(toolkit::AdCallback callback) override { Show("interstitial", std::move(callback)); }
    bool RewardedReady() override { return rewardedReady; }
    void ShowRewardedAd(toolkit::AdCallback callback) override { Show("rewarded", std::move(callback)); }
    bool BannerReady() override { return bannerReady; }
    void ShowBanner() override { shown.push_back("banner"); }
    void HideBanner() override { shown.push_back("hide banner"); }

    // Call this only while a callback is held. The slot is emptied before the callback runs, so a
    // callback that shows another ad can store a new one without losing it.
    void Complete() { std::exchange(held, nullptr)(outcome); }

private:
    void Show(const char* what, toolkit::AdCallback callback) {
        // The request is recorded before the callback runs, so ads shown from within the callback
        // come later in the list.
        shown.push_back(what);
        if (answerAtOnce) {
            callback(outcome);
        } else {
            held = std::move(callback);
        }
    }
};

}  // namespace adstest
