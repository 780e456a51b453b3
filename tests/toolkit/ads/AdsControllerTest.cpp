/*
 * Checks that the ads controller always answers its caller. A scripted provider stands in for an
 * ad network, with ready flags, a chosen outcome and a list of what it was asked to show. The same
 * three tests run for interstitial and rewarded ads through a parameter: no provider, one that is
 * not ready, and one that is. Banners have no callback and are tested by log and list alone.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "tests/toolkit/ads/ScriptedAdsProvider.h"
#include "toolkit/ads/AdsController.h"

namespace adstest {
namespace {

using toolkit::AdResult;

class AdsControllerTest : public ::testing::Test {
protected:
    engine::World world;
    engine::LogCapture log;
    // Members are built in the order they are declared, so the world has to stay above the two
    // components created in it.
    toolkit::AdsController* ads = world.CreateGameObject("Ads")->AddComponent<toolkit::AdsController>();
    ScriptedAdsProvider* provider = world.CreateGameObject("Provider")->AddComponent<ScriptedAdsProvider>();
    // Empty until the callback runs, so a caller that was never answered differs from one told
    // Failed.
    std::optional<AdResult> result;
    // Captures the fixture, which lives for the whole test, so the callback may be called at any
    // point in it.
    toolkit::AdCallback record = [this](AdResult r) { result = r; };
};

struct ShowCase {
    // Serves twice: it is the text the provider lists when it shows this format, and the suffix of
    // the test's name, so it must be letters, digits or underscores.
    const char* name;
    bool rewarded;
    const char* askLine;
    const char* notReadyLine;
};

class AdsControllerShowTest : public AdsControllerTest, public ::testing::WithParamInterface<ShowCase> {
protected:
    void Show() {
        if (GetParam().rewarded) {
            ads->ShowRewardedAd(record);
        } else {
            ads->ShowVideoAd(record);
        }
    }
};

TEST_P(AdsControllerShowTest, WithoutAProviderTheCallerHearsFailed) {
    Show();
    EXPECT_TRUE(log.Contains(GetParam().askLine));
    EXPECT_TRUE(log.Contains("No video provider defined"));
    EXPECT_EQ(result, AdResult::Failed);
}

TEST_P(AdsControllerShowTest, AProviderThatIsNotReadyIsNotAskedToShow) {
    ads->provider = provider;
    // Both flags are cleared so that the same body holds for either format.
    provider->interstitialReady = provider->rewardedReady = false;
    Show();
    EXPECT_TRUE(log.Contains(GetParam().notReadyLine));
    EXPECT_EQ(result, AdResult::Failed);
    // Failed alone could also be a provider's outcome; the empty list shows the provider was never
    // asked.
    EXPECT_TRUE(provider->shown.empty());
}

TEST_P(AdsControllerShowTest, AReadyProviderShowsAndItsOutcomeIsPassedOn) {
    ads->provider = provider;
    // Skipped differs from the Failed that the controller gives by itself, so it can only have
    // come from the provider.
    provider->outcome = AdResult::Skipped;
    Show();
    ASSERT_EQ(provider->shown.size(), 1u);
    EXPECT_EQ(provider->shown[0], std::string(GetParam().name));
    EXPECT_EQ(result, AdResult::Skipped);
}

INSTANTIATE_TEST_SUITE_P(Formats, AdsControllerShowTest,
                         ::testing::Values(ShowCase{"interstitial", false, "ShowVideoAd",
                                                    "Interstitial ad provider not ready"},
                                           ShowCase{"rewarded", true,
                                                    "ShowRewardedAd", "Rewarded ad provider not ready"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsControllerTest, BannersNeedAProviderThatHasOneReady) {
    // The fixture's provider exists but is not attached yet, so these calls find none and must do
    // no more than log.
    ads->ShowBanner();
    ads->HideBanner();
    EXPECT_TRUE(log.Contains("No video provider defined"));
    EXPECT_FALSE(ads->BannerReady());
    EXPECT_FALSE(ads->RewardedVideoReady());

    ads->provider = provider;
    ads->ShowBanner();
    EXPECT_TRUE(log.Contains("Banner ad provider not ready"));
    EXPECT_TRUE(provider->shown.empty());
    // Up to here the provider was attached but had no banner ready, so the same call only logged.
    provider->bannerReady = true;
    ads->ShowBanner();
    ads->HideBanner();
    // The earlier attempts left no entry, so the list holds just this one show and hide, in order.
    EXPECT_EQ(provider->shown, (std::vector<std::string>{"banner", "hide banner"}));
}

}  // namespace
}  // namespace adstest
