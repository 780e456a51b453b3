/*
 * Tests the screen after a won level, from counting up the results to leaving the game. WinLevel
 * ends the level first, so that Show finds the results booked, and Settle gives the counters time
 * to finish. DoubleCurrency asks the scripted ads provider for a video, whose outcome a test can
 * set beforehand. Continue leaves at once with an interstitial or, when a rating is due, holds the
 * exit until the popup is answered.
 */
#include <gtest/gtest.h>

#include "engine/platform/Input.h"
#include "game/meta/SavedDataTUType.h"
#include "game/ui/UIFinish.h"
#include "game/ui/UIRate.h"
#include "tests/game/ui/endscreens/EndScreensTestSupport.h"

namespace endscreenstest {
namespace {

class UIFinishTest : public EndScreensTest {
protected:
    void SetUp() override {
        EndScreensTest::SetUp();
        screen = Screen<game::UIFinish>("prefabs/ui/Finish");
        ASSERT_NE(screen, nullptr);
        engine::GameObject* rateObject = world.CreateGameObject("Rate", canvas ? &canvas->transform() : nullptr);
        rate = rateObject->AddComponent<game::UIRate>();
        rate->Setup(app);
        // Off after its setup, so that a test can tell whether Continue opened it.
        rateObject->SetActive(false);
        screen->uiRate = rate;
        app->onGameExited.AddListener([this] { ++exits; });
    }
    // A cleared level as the app books it: score, coins, experience and the level count.
    void WinLevel(int32_t score, int32_t coins) {
        core->score_ = score;
        app->OnEatCurrency(coins, nullptr, false);
        // The event comes last, so that its listeners find the score and the coins in place.
        core->onGameEnded.Invoke();
    }
    int32_t PlayerLevel() { return app->GetPlayerLevel(); }

    game::UIFinish* screen = nullptr;
    game::UIRate* rate = nullptr;
    int exits = 0;
};

TEST_F(UIFinishTest, ShowCountsTheLevelsResultsUp) {
    WinLevel(300, 12);
    screen->Show();
    // Checked before any tick: the counter has to start at 0 and run up to 300.
    EXPECT_EQ(screen->scoreCounter->currentValue, 0);
    EXPECT_EQ(TextOf(screen->levelCounter), "LEVEL 2");  // the level to come
    EXPECT_TRUE(Visible(screen->currencyDoubleBtn));
    EXPECT_TRUE(Visible(screen->best));
    Settle();
    EXPECT_EQ(TextOf(screen->scoreCounter), "300");
    EXPECT_EQ(TextOf(screen->currencyWonCounter), "+12");
    EXPECT_EQ(TextOf(screen->currencyMultCounter), "CLAIM x3");
}

TEST_F(UIFinishTest, TheBestMarkerTakesATieButNotALowerScore) {
    // The rows write both numbers directly and end no level, so Show compares exactly these two:
    // 500 against 500 shows the marker, 499 does not.
    const struct {
        int32_t best;
        int32_t score;
        bool shown;
    } cases[] = {{500, 500, true}, {500, 499, false}, {500, 501, true}};
    for (const auto& c : cases) {
        saved->SavedData().inventory.SetCount(game::SavedDataTUType::BEST_SCORE_DEFAULT, c.best);
        core->score_ = c.score;
        screen->Show();
        EXPECT_EQ(Visible(screen->best), c.shown) << c.best << " vs " << c.score;
    }
}

TEST_F(UIFinishTest, AMultipliedAmountCountsUpFromTheShownOneAndTheButtonGoes) {
    WinLevel(300, 10);
    screen->Show();
    Settle();
    screen->DoubleCurrency();
    EXPECT_FALSE(Visible(screen->currencyDoubleBtn));
    Run(0.1f);
    // 10 coins times the fixture's multiplier of 3 make 30. After 0.1 s the counter must still be
    // on its way, which rules out a jump.
    EXPECT_LT(screen->currencyWonCounter->currentValue, 30);
    Settle();
    EXPECT_EQ(TextOf(screen->currencyWonCounter), "+30");
}

TEST_F(UIFinishTest, AFailedVideoKeepsTheOffer) {
    WinLevel(300, 10);
    screen->Show();
    provider->outcome = toolkit::AdResult::Failed;
    screen->DoubleCurrency();
    // The button stays after a failure, so the player can ask again.
    EXPECT_TRUE(Visible(screen->currencyDoubleBtn));
}

TEST_F(UIFinishTest, ContinueWithoutARatingDueAppliesTheRankShowsTheAdAndLeaves) {
    WinLevel(300, 0);
    screen->Show();
    screen->Continue();
    EXPECT_FALSE(app->pendingRankChange);
    // 50 is below the 100 that the first rank needs, so applying the change here brings no
    // rank-up.
    EXPECT_EQ(saved->SavedData().skinsData.front().totalXp, 50);
    EXPECT_EQ(provider->shown, (std::vector<std::string>{"interstitial"}));
    EXPECT_EQ(exits, 1);
    Run(0.3f);  // the screen fades out
    EXPECT_FALSE(screen->gameObject().activeSelf());
    EXPECT_FALSE(rate->gameObject().activeSelf());
}

TEST_F(UIFinishTest, ARatingDueWaitsForThePopupAndSkipsTheAdWhenThePlayerRates) {
    // The fixture's 1000 keeps the rating away; 1 makes it due after this win.
    meta.askRateMinLevel = 1;
    for (bool rates : {true, false}) {
        SCOPED_TRACE(rates);
        // Both passes share one fixture, so the ads and exits of the first are cleared, and the
        // asked level is put back so that the first request does not block the second.
        provider->shown.clear();
        exits = 0;
        saved->SavedData().rateAskedLevel = -1;
        WinLevel(300, 0);
        screen->Show();
        screen->Continue();
        ASSERT_TRUE(rate->gameObject().activeSelf());
        EXPECT_EQ(exits, 0);
        if (rates) {
            rate->Rate();
        } else {
            rate->No();
        }
        EXPECT_EQ(exits, 1);
        // No ad was shown exactly when the player rated; a refusal still brings the interstitial.
        EXPECT_EQ(provider->shown.empty(), rates);
    }
}

}  // namespace
}  // namespace endscreenstest
