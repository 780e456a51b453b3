/*
 * Tests the policy that decides when an interstitial may play at the end of a game and what
 * happens around rewarded videos. The policy talks to an ads controller whose provider is
 * scripted, so a test sets the outcome and readiness and reads back what was shown. Two things can
 * allow an interstitial: real time passing the next allowed moment, or enough games ending without
 * an ad. Tests move the real clock by ticking the world, and the actions counter shows that the
 * game continues whether or not an ad played.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "game/services/VorrelAdsController.h"
#include "tests/toolkit/ads/ScriptedAdsProvider.h"

namespace {

using toolkit::AdResult;

// The policy scene with the default configuration on the desktop (which uses the android one).
class VorrelAdsControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject* object = world.CreateGameObject("Ads");
        // Inactive until the controller and provider are wired, because the policy picks its
        // configuration and hands over the provider when it is activated.
        object->SetActive(false);
        ads = object->AddComponent<toolkit::AdsController>();
        provider = object->AddComponent<adstest::ScriptedAdsProvider>();
        policy = object->AddComponent<game::VorrelAdsController>();
        policy->adsController = ads;
        policy->androidAdConfig.provider = provider;
        object->SetActive(true);
    }
    // The development build flag set by one of the tests is application-wide, so it is reset after
    // each test.
    void TearDown() override { engine::Application::ResetForTests(); }

    // Plays real time until the real clock reads `seconds`.
    void RunUntil(float seconds) {
        while (engine::Time::realtimeSinceStartup < seconds) world.Tick(0.25f);
    }
    void EndGame() {
        policy->EndGameAd([this] { ++actions; });
    }
    // Counts by name, since the provider's list can also hold other kinds of ad.
    size_t interstitials() const {
        size_t n = 0;
        for (const std::string& shown : provider->shown) n += shown == "interstitial";
        return n;
    }

    engine::World world;
    engine::LogCapture log;
    toolkit::AdsController* ads = nullptr;
    adstest::ScriptedAdsProvider* provider = nullptr;
    game::VorrelAdsController* policy = nullptr;
    int actions = 0;
};

TEST_F(VorrelAdsControllerTest, StartsWithThePlatformProviderAndTheLaunchGap) {
    EXPECT_EQ(policy->currentAdConfig, &policy->androidAdConfig);
    EXPECT_EQ(ads->provider.get(), provider);
    EXPECT_EQ(policy->nextMinAdPlayTime, 30);
}

TEST_F(VorrelAdsControllerTest, BeforeTheLaunchGapTheFourthGameEndWithoutAnAdShowsOne) {
    // Ten seconds is well short of the 30 second launch gap, so just the count of games can bring
    // up the ad.
    RunUntil(10);
    for (int game = 1; game <= 3; ++game) {
        EndGame();
        EXPECT_EQ(interstitials(), 0u) << "game " << game;
        EXPECT_EQ(policy->currentNoAdGames, game);
    }
    EndGame();
    EXPECT_EQ(interstitials(), 1u);
    EXPECT_EQ(policy->currentNoAdGames, 0);
    EXPECT_EQ(actions, 4);
    const std::vector<std::string> lines = log.Texts();
    // The decision is logged before the count is updated, so the fourth game reports 3 earlier
    // games without an ad.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.starts_with("ShouldPlayAd: currentNoAdGames 3, disableAds false, time 10");
    }));
}

TEST_F(VorrelAdsControllerTest, TimeAwayAndLongFramesCountInFullTowardsTheGap) {
    // One frame that took 40 s of real time (the game in the background, say), whatever the
    // engine's cap on a frame's step.
    world.Tick(40);
    // This is the first game to end, so the count cannot explain the ad; 40 s against the 30 s gap
    // does.
    EndGame();
    EXPECT_EQ(interstitials(), 1u);
}

// An ad outcome and the seconds that must pass after it before the next interstitial.
struct GapCase {
    const char* name;
    AdResult outcome;
    float gap;
};

class VorrelAdsGapTest : public VorrelAdsControllerTest, public ::testing::WithParamInterface<GapCase> {};

TEST_P(VorrelAdsGapTest, AfterAnInterstitialTheNextWaitsForTheGapOfItsOutcome) {
    provider->outcome = GetParam().outcome;
    // Just past the 30 second launch gap, so the first game end shows an ad.
    RunUntil(31);
    EndGame();
    ASSERT_EQ(interstitials(), 1u);
    const float shownAt = engine::Time::realtimeSinceStartup;
    EXPECT_FLOAT_EQ(policy->nextMinAdPlayTime, shownAt + GetParam().gap);

    // Checks both sides of the gap. For a finished ad shown at 31 the next is allowed from 151, so
    // a game ending at 150 shows nothing and one at 151.5 does. The game in between is just the
    // first without an ad, so the count does not interfere.
    RunUntil(shownAt + GetParam().gap - 1);
    EndGame();
    EXPECT_EQ(interstitials(), 1u);
    RunUntil(shownAt + GetParam().gap + 0.5f);
    EndGame();
    EXPECT_EQ(interstitials(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, VorrelAdsGapTest,
                         ::testing::Values(GapCase{"Finished", AdResult::Finished, 120},
                                           GapCase{"Skipped", AdResult::Skipped, 30},
                                           GapCase{"Failed", AdResult::Failed, 30}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VorrelAdsControllerTest, DisabledAdsShowNothingAndReportNoRewardedVideo) {
    // Forty seconds and five games would satisfy both the time rule and the count rule, and the
    // banner is ready, so the flag is what holds everything back. The five end-of-game actions
    // still run.
    policy->disableAds = true;
    provider->bannerReady = true;
    RunUntil(40);
    for (int game = 0; game < 5; ++game) EndGame();
    policy->ShowBanner();
    EXPECT_TRUE(provider->shown.empty());
    EXPECT_FALSE(policy->IsRewaredVideoReady());
    EXPECT_EQ(actions, 5);
}

TEST_F(VorrelAdsControllerTest, ASkippedRewardedVideoFailsButStillResetsTheCountAndPostponesTheNextAd) {
    provider->outcome = AdResult::Skipped;
    // Two games ending this early leave a count of 2, which makes the later 0 a real reset.
    EndGame();
    EndGame();
    RunUntil(5);
    std::vector<std::string> ran;
    policy->DoActionWithRewardedAd([&] { ran.push_back("success"); }, [&] { ran.push_back("failure"); });
    EXPECT_EQ(ran, std::vector<std::string>{"failure"});
    EXPECT_EQ(policy->currentNoAdGames, 0);
    // A skipped rewarded video postpones by the same 30 seconds as a skipped interstitial, counted
    // from now.
    EXPECT_FLOAT_EQ(policy->nextMinAdPlayTime, engine::Time::realtimeSinceStartup + 30);
}

TEST_F(VorrelAdsControllerTest, AFinishedRewardedVideoSucceedsAndPostponesByTheLongGap) {
    std::vector<std::string> ran;
    policy->DoActionWithRewardedAd([&] { ran.push_back("success"); }, [&] { ran.push_back("failure"); });
    EXPECT_EQ(ran, std::vector<std::string>{"success"});
    EXPECT_FLOAT_EQ(policy->nextMinAdPlayTime, engine::Time::realtimeSinceStartup + 120);
}

TEST_F(VorrelAdsControllerTest, TheDevelopmentBuildCountsEveryRewardedVideoAsWatched) {
    engine::Application::SetDevelopmentBuild(true);
    provider->outcome = AdResult::Failed;
    // In a development build the video is reported ready even though the provider says it is not.
    provider->rewardedReady = false;
    EXPECT_TRUE(policy->IsRewaredVideoReady());
    // Ready again, so that the failed outcome is what the success callback has to override.
    provider->rewardedReady = true;
    bool success = false;
    policy->DoActionWithRewardedAd([&] { success = true; }, nullptr);
    EXPECT_TRUE(success);
}

TEST_F(VorrelAdsControllerTest, TheInterstitialActionRunsWhenTheAdIsOver) {
    // The provider now holds its answer until Complete, which separates showing the ad from
    // finishing it.
    provider->answerAtOnce = false;
    policy->DoActionWithAd([this] { ++actions; });
    EXPECT_EQ(actions, 0);
    provider->Complete();
    EXPECT_EQ(actions, 1);
}

}  // namespace
