/*
 * Tests the screen after a death: its counters, the timed offer to continue for a video, and
 * quitting. SetUp writes a score and a position in the level straight into the core, so no level
 * has to be played. The offer needs three things at once: time left of the continue duration, a
 * rewarded video that is ready, and a core that can still continue. Tests move the first with Run,
 * the second through the scripted provider, and the third by spending the continue.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/ui/UIGameOver.h"
#include "tests/game/ui/endscreens/EndScreensTestSupport.h"

namespace endscreenstest {
namespace {

class UIGameOverTest : public EndScreensTest {
protected:
    void SetUp() override {
        EndScreensTest::SetUp();
        screen = Screen<game::UIGameOver>("prefabs/ui/GameOver");
        ASSERT_NE(screen, nullptr);
        core->score_ = 640;
        level.zoneCount = 252;  // 250 zones count as progress
        core->currentLevelDef_ = &level;
        core->currentZoneIdx_ = 249;
    }
    bool OfferShown() const { return Visible(screen->continueBtn); }

    game::UIGameOver* screen = nullptr;
};

TEST_F(UIGameOverTest, ShowCountsUpTheScoreAndTruncatesTheCompletion) {
    screen->Show();
    EXPECT_EQ(screen->scoreCounter->currentValue, 0);
    EXPECT_EQ(TextOf(screen->levelCounter), "LEVEL 1");
    Settle();
    EXPECT_EQ(TextOf(screen->scoreCounter), "640");
    // 249 / 250 = 0.996: the player has not finished, so it must not read 100.
    EXPECT_EQ(screen->completion->currentValue, 99);
    EXPECT_EQ(TextOf(screen->completion), "99% COMPLETE");
}

TEST_F(UIGameOverTest, TheOfferRunsDownWithGameTimeAndThenVanishes) {
    screen->Show();
    ASSERT_TRUE(OfferShown());
    // The timer rounds the time left up, and the gauge is the share that has passed. With 5 s in
    // all, 0.3 s leaves 4.7, shown as 5, with a gauge of 0.3 / 5 = 0.06; at 4.5 s the last half
    // second still reads 1.
    const struct {
        float at;  // seconds of game time after opening
        bool shown;
        int64_t timer;
        float gauge;
    } steps[] = {{0.3f, true, 5, 0.06f}, {4.5f, true, 1, 0.9f}, {5.05f, false, 0, 0}};
    float now = 0;
    for (const auto& step : steps) {
        // Run takes a duration, so only the difference from the step before is played: 0.3 s, 4.2
        // s, then 0.55 s.
        Run(step.at - now);
        now = step.at;
        SCOPED_TRACE(step.at);
        EXPECT_EQ(OfferShown(), step.shown);
        if (step.shown) {
            EXPECT_EQ(screen->continueTimer->currentValue, step.timer);
            EXPECT_NEAR(screen->continueGauge->fillAmount, step.gauge, 0.005f);
        }
    }
    // A ready video must not bring back an offer whose time is up.
    provider->rewardedReady = true;
    Run(0.1f);
    EXPECT_FALSE(OfferShown());
}

TEST_F(UIGameOverTest, TheOfferFollowsTheVideoWhileTimeIsLeft) {
    provider->rewardedReady = false;
    screen->Show();
    EXPECT_FALSE(OfferShown());
    Run(1);
    EXPECT_FALSE(OfferShown());
    // Only about 1 s of the 5 is gone, so the open screen must pick the video up without another
    // Show.
    provider->rewardedReady = true;
    Run(0.1f);
    EXPECT_TRUE(OfferShown());
}

TEST_F(UIGameOverTest, AWatchedVideoContinuesOnceAndASecondDeathOffersNothing) {
    int continued = 0;
    core->onGameContinued.AddListener([&] { ++continued; });
    screen->Show();
    Run(0.5f);
    screen->Continue();
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(core->CanContinue());

    // Opening again gives fresh time, but the continue is spent, so the offer stays away.
    screen->Show();
    EXPECT_FALSE(OfferShown());
    Run(0.5f);
    EXPECT_FALSE(OfferShown());
}

TEST_F(UIGameOverTest, ASkippedVideoLeavesTheGameOver) {
    provider->outcome = toolkit::AdResult::Skipped;
    screen->Show();
    screen->Continue();
    // A skipped video grants no continue but does not use it up either.
    EXPECT_TRUE(core->CanContinue());
    EXPECT_TRUE(OfferShown());
}

TEST_F(UIGameOverTest, QuitAsksForTheEndAdAndReturnsToTheMenuAtOnce) {
    provider->answerAtOnce = false;  // the ad is still playing when the menu comes back
    int exits = 0;
    app->onGameExited.AddListener([&] { ++exits; });
    screen->Show();
    screen->Quit();
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(provider->shown, (std::vector<std::string>{"interstitial"}));
    // Still held: the exit did not wait for the ad's answer.
    EXPECT_TRUE(provider->held);
}

TEST_F(UIGameOverTest, NoOfferTimeInTheDataMeansNoOffer) {
    meta.continueDuration = 0;
    screen->Show();
    Run(0.1f);
    EXPECT_FALSE(OfferShown());
}

}  // namespace
}  // namespace endscreenstest
