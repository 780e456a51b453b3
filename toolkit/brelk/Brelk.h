#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace toolkit {

// The publisher's services as the game calls them. Phone builds put the publisher SDK behind it;
// until a backend is installed the desktop one answers.
class Brelk {
public:
    using CompleteAction = std::function<void()>;
    using RewardAction = std::function<void(bool rewarded)>;

    class Backend {
    public:
        virtual ~Backend() = default;
        virtual std::vector<std::string> GetAbTests() = 0;
        virtual std::string GetPlayerCohort() = 0;
        virtual void SetPlayerCohort(const std::string& cohortName) = 0;

        // Ads. A backend without ad networks has nothing to show and says so at once.
        virtual bool IsInterstitialAvailable() { return false; }
        virtual void ShowInterstitial(CompleteAction onComplete, bool /*ignoreConditions*/) {
            if (onComplete) onComplete();
        }
        virtual bool IsRewardedVideoAvailable() { return false; }
        virtual void ShowRewardedVideo(RewardAction onComplete) {
            if (onComplete) onComplete(false);
        }
        virtual void ShowBanner(CompleteAction /*onBannerDisplayed*/) {}
        virtual void HideBanner() {}
        // Hands the ad outcomes that have arrived to the game, on the main thread.
        virtual void DispatchCallbacks() {}
    };

    // Names of the A/B tests the publisher runs.
    static std::vector<std::string> GetAbTests();
    static std::string GetPlayerCohort();
    static void SetPlayerCohort(const std::string& cohortName);

    // Ads. `onComplete` is called once when the ad is over; for a rewarded video it is told whether
    // the reward was earned.
    static bool IsInterstitialAvailable();
    static void ShowInterstitial(CompleteAction onComplete, bool ignoreConditions);
    static bool IsRewardedVideoAvailable();
    static void ShowRewardedVideo(RewardAction onComplete);
    static void ShowBanner(CompleteAction onBannerDisplayed);
    static void HideBanner();
    // Called every frame by whoever shows the publisher's ads.
    static void DispatchCallbacks();

    // Null puts the desktop backend back. Returns the backend in use.
    static Backend& SetBackend(std::unique_ptr<Backend> backend);
    static Backend& backend();
};

}  // namespace toolkit
