/*
 * Plays rewarded videos through a scripted provider and checks what they do to the player's coins.
 * A test may set the provider's outcome or readiness, then asks for the level bonus or the shop
 * reward and compares the balance, the level's tally and the callback's answer. The scripted video
 * finishes within the call, so results are read right after it.
 */
#include <gtest/gtest.h>

#include <optional>

#include "game/services/VorrelAdsController.h"
#include "tests/game/meta/MetaTestSupport.h"
#include "tests/toolkit/ads/ScriptedAdsProvider.h"

namespace metatest {
namespace {

using game::SavedDataTUType;
using toolkit::AdResult;

// The fixture's MetaDef multiplies by 3 and gives 150 for the shop video.
class MetaCurrencyAdsTest : public MetaTest {
protected:
    void SetUp() override {
        MetaTest::SetUp();
        engine::GameObject* object = world.CreateGameObject("Ads");
        // The object stays inactive until the policy knows its controller and provider, so
        // activation finds them connected.
        object->SetActive(false);
        auto* ads = object->AddComponent<toolkit::AdsController>();
        provider = object->AddComponent<adstest::ScriptedAdsProvider>();
        auto* policy = object->AddComponent<game::VorrelAdsController>();
        policy->adsController = ads;
        policy->androidAdConfig.provider = provider;
        object->SetActive(true);
        progression.onWonCurrencyWithRV.AddListener([this](int32_t amount) { shopWins.push_back(amount); });
    }
    int64_t Coins() { return record().inventory.GetCount(SavedDataTUType::CURRENCY); }

    adstest::ScriptedAdsProvider* provider = nullptr;
    std::vector<int32_t> shopWins;
    // An empty value means the callback has not run, which differs from an answer of false or 0.
    std::optional<bool> doubled;
    std::optional<int32_t> shopResult;
};

// The 40 coins are credited when eaten, so the video adds only the missing 80 to reach 40 * 3 =
// 120. The offer is then used up.
TEST_F(MetaCurrencyAdsTest, AFinishedVideoMultipliesTheLevelsCoinsOnce) {
    progression.OnEatCurrency(40, nullptr, false);
    ASSERT_TRUE(progression.CanDoubleCurrency());
    progression.DoubleCurrency([this](bool ok) { doubled = ok; });
    EXPECT_EQ(doubled, true);
    EXPECT_EQ(Coins(), 120);
    EXPECT_EQ(progression.WonCurrency, 120);
    EXPECT_FALSE(progression.CanDoubleCurrency());
}

TEST_F(MetaCurrencyAdsTest, ASkippedVideoCreditsNothingAndKeepsTheOffer) {
    progression.OnEatCurrency(40, nullptr, false);
    provider->outcome = AdResult::Skipped;
    progression.DoubleCurrency([this](bool ok) { doubled = ok; });
    EXPECT_EQ(doubled, false);
    EXPECT_EQ(Coins(), 40);
    EXPECT_EQ(progression.WonCurrency, 40);
    EXPECT_TRUE(progression.CanDoubleCurrency());
}

// Zero coins times 3 is still a success, so the offer is spent although the balance stays at 0.
TEST_F(MetaCurrencyAdsTest, MultiplyingALevelThatBroughtNothingStillUsesTheOffer) {
    progression.DoubleCurrency([this](bool ok) { doubled = ok; });
    EXPECT_EQ(doubled, true);
    EXPECT_EQ(Coins(), 0);
    EXPECT_FALSE(progression.CanDoubleCurrency());
}

// Multiplying by 0 would wipe out the 40 coins already earned. A factor below 1 is logged and
// gives no bonus, yet the callback still reports success.
TEST_F(MetaCurrencyAdsTest, AMultiplierBelowOneInTheDataTakesNothingAway) {
    meta->endRVMultiplier = 0;
    progression.OnEatCurrency(40, nullptr, false);
    progression.DoubleCurrency([this](bool ok) { doubled = ok; });
    EXPECT_EQ(doubled, true);
    EXPECT_EQ(Coins(), 40);
    EXPECT_TRUE(log.Contains("endRVMultiplier 0 is below 1: no bonus"));
}

// Two videos give 2 * 150 = 300 coins, while WonCurrency stays at 0 because it covers only the
// level. A failed video answers with an amount of 0.
TEST_F(MetaCurrencyAdsTest, TheShopVideoGivesItsAmountEveryTimeWithoutTouchingTheLevelTally) {
    for (int i = 0; i < 2; ++i) progression.WinCurrencyWithRV([this](int32_t amount) { shopResult = amount; });
    EXPECT_EQ(shopResult, 150);
    EXPECT_EQ(Coins(), 300);
    EXPECT_EQ(shopWins, (std::vector<int32_t>{150, 150}));
    EXPECT_EQ(progression.WonCurrency, 0);

    provider->outcome = AdResult::Failed;
    progression.WinCurrencyWithRV([this](int32_t amount) { shopResult = amount; });
    EXPECT_EQ(shopResult, 0);
    EXPECT_EQ(Coins(), 300);
}

TEST_F(MetaCurrencyAdsTest, WithoutAReadyVideoTheOffersAreHidden) {
    provider->rewardedReady = false;
    EXPECT_FALSE(progression.CanDoubleCurrency());
    EXPECT_FALSE(progression.CanWinCurrencyWithRV());
    // Asking despite the hidden offer still runs the callback, with false, so a caller is not left
    // waiting.
    progression.DoubleCurrency([this](bool ok) { doubled = ok; });
    EXPECT_EQ(doubled, false);
    EXPECT_TRUE(log.Contains("Rewarded ad provider not ready"));
}

}  // namespace
}  // namespace metatest
