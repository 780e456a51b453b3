#pragma once
#include <string>
#include <vector>

#include "toolkit/ads/PretendVideo.h"
#include "toolkit/brelk/Brelk.h"

namespace toolkit {

// The publisher's services on the desktop: no server to ask, so the running tests are whatever
// was configured here and the cohort lives in memory for the run. Its ads are pretend videos
// that log what they are asked and always end well.
class DesktopBrelk : public Brelk::Backend {
public:
    std::vector<std::string> abTests;
    std::string playerCohort;
    PretendVideo video;
    bool bannerShown = false;

    std::vector<std::string> GetAbTests() override { return abTests; }
    std::string GetPlayerCohort() override { return playerCohort; }
    void SetPlayerCohort(const std::string& cohortName) override { playerCohort = cohortName; }

    bool IsInterstitialAvailable() override { return !video.playing(); }
    void ShowInterstitial(Brelk::CompleteAction onComplete, bool ignoreConditions) override;
    bool IsRewardedVideoAvailable() override { return !video.playing(); }
    void ShowRewardedVideo(Brelk::RewardAction onComplete) override;
    void ShowBanner(Brelk::CompleteAction onBannerDisplayed) override;
    void HideBanner() override;
    void DispatchCallbacks() override { video.Pump(); }
};

}  // namespace toolkit
