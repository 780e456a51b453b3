/*
 * Checks what eating is worth: points, the fire gauge, the count of items left, phone shakes and
 * the events raised. Typically a test starts a level with Play, picks items from zone 1 by type
 * and calls Eat on them directly, so no tongue has to reach them, then reads the result from core
 * and eater(). FireOn fills the gauge and spends it at once to put the creature on fire. Shakes
 * are read from the static state of VibrationManager, which ShakeOfEating presets before the bite.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/Time.h"
#include "game/core/LevelBuilder.h"
#include "game/creature/Deadly.h"
#include "tests/game/scenario/PlayFixture.h"
#include "toolkit/haptics/VibrationManager.h"

namespace {

using game::Eatable;
using game::EatableType;
using toolkit::VibrationManager;
using toolkit::VibrationType;

class ScoringTest : public scenario::PlayFixture {
protected:
    // The first item of `type` still in zone 1.
    Eatable* Item(EatableType type) const {
        for (Eatable* e : ItemsOf(1)) {
            if (e->Type == type) return e;
        }
        return nullptr;
    }
    // Eats `item` and tells how hard the phone was asked to shake; "MEDIUM", which eating never
    // asks for, when it was not asked at all.
    static std::string ShakeOfEating(Eatable* item) {
        VibrationManager::Enabled = true;
        VibrationManager::lastVibrationFrameTime = -1;  // no spacing to wait for
        VibrationManager::lastVibrationType = VibrationType::MEDIUM;
        item->Eat();
        return toolkit::ToString(VibrationManager::lastVibrationType);
    }
    // Needs a game in play, because StartFire does nothing before that. The ASSERT leaves only
    // this helper when it fails; the calling test runs on.
    void FireOn() {
        core->SetFireModeReady();
        core->StartFire();
        ASSERT_TRUE(eater().OnFire);
    }
};

TEST_F(ScoringTest, EveryPointIsMultipliedByTheLevelNumberButTheGaugeGetsTheBaseValue) {
    std::vector<std::tuple<int, engine::Transform*, bool>> scored;
    core->onScore.AddListener(
        [&](int points, engine::Transform* t, bool special) { scored.emplace_back(points, t, special); });
    // 2, not 1: with 1 an added level index would score the same as a multiplied one.
    const int eatScore = core->coreDef->eatScore = 2;
    // Index 0 scores 2 x 1 = 2 and index 4 scores 2 x 5 = 10, while the gauge gains 2 both times.
    for (int levelIdx : {0, 4}) {
        Play(kPerfect);
        core->SetLevelIdx(levelIdx);
        // The listener stays attached for both rounds, so the record of the first must be dropped
        // before the second is counted.
        scored.clear();
        Eatable* good = Item(EatableType::GOOD);
        const int remaining = core->RemainingToEat();
        EXPECT_EQ(ShakeOfEating(good), "SMALL");
        EXPECT_EQ(core->Score(), eatScore * (levelIdx + 1)) << "level index " << levelIdx;
        EXPECT_FLOAT_EQ(core->FireScore(), eatScore);
        ASSERT_EQ(scored.size(), 1u);
        EXPECT_EQ(scored[0], std::make_tuple(eatScore * (levelIdx + 1), &good->transform(), false));
        EXPECT_EQ(core->RemainingToEat(), remaining - 1);
        EXPECT_EQ(eater().currentScore, core->coreDef->eatScore);
    }
}

TEST_F(ScoringTest, ADeadlyItemEatenOnFireOnlyShakesThePhone) {
    Play(kDanger);
    FireOn();
    const int remaining = core->RemainingToEat();
    // The same bite without fire ends the game. On fire the game goes on, nothing is scored or
    // counted off, and the creature stays visible.
    EXPECT_EQ(ShakeOfEating(Item(EatableType::BAD)), "BIG");
    EXPECT_TRUE(Started());
    EXPECT_EQ(core->Score(), 0);
    EXPECT_EQ(core->RemainingToEat(), remaining);
    EXPECT_TRUE(eater().visualObj->activeSelf());
}

TEST_F(ScoringTest, ABadItemWithoutTheDeadlyMarkerIsNotCountedOff) {
    Play(kDanger);
    Eatable* bad = Item(EatableType::BAD);
    // Only the marker goes; the item's type stays BAD, and that alone must not end the game.
    world.DestroyImmediate(bad->GetComponent<game::Deadly>());
    const int remaining = core->RemainingToEat();
    bad->Eat();
    EXPECT_TRUE(Started());
    EXPECT_EQ(core->Score(), 0);
    // It never counted towards the level's goal, so it does not count down either.
    EXPECT_EQ(core->RemainingToEat(), remaining);
}

TEST_F(ScoringTest, ACoinRaisesTheCurrencyEventAndCountsOff) {
    Play(kPerfect);
    engine::Prng random(1);
    Eatable* coin = game::LevelBuilder(*core, *core->coreDef, random)
                        .CreateEatable(EatableType::CURRENCY, zone(1).transform(), false);
    ASSERT_NE(coin, nullptr);
    // Read after the coin is made, so the check holds whether or not making it changed the count.
    const int remaining = core->RemainingToEat();
    std::vector<std::tuple<int, engine::Transform*, bool>> coins;
    core->onEatCurrency.AddListener(
        [&](int n, engine::Transform* t, bool special) { coins.emplace_back(n, t, special); });
    coin->Eat();
    EXPECT_EQ(coins, (std::vector<std::tuple<int, engine::Transform*, bool>>{{1, &coin->transform(), false}}));
    EXPECT_EQ(core->Score(), 0);
    EXPECT_EQ(core->RemainingToEat(), remaining - 1);
}

TEST_F(ScoringTest, NothingEatenAfterTheGameIsLostCounts) {
    Play(kDanger);
    EXPECT_EQ(ShakeOfEating(Item(EatableType::BAD)), "BIG");
    ASSERT_EQ(core->CurrentState(), &core->GS_GAME_OVER);
    EXPECT_FALSE(eater().visualObj->activeSelf());
    const int remaining = core->RemainingToEat();
    // A good item would normally score and count off, so unchanged numbers show that the lost game
    // blocks it.
    Item(EatableType::GOOD)->Eat();
    EXPECT_EQ(core->Score(), 0);
    EXPECT_EQ(core->RemainingToEat(), remaining);
}

TEST_F(ScoringTest, NearMissesArePaidWithTheShotTheyHappenedInOnly) {
    Play(kPerfect);
    const int nearMissScore = core->coreDef->nearMissScore = 3;
    std::vector<std::pair<int, int>> paid;
    core->onNearMissedScore.AddListener([&](int points, int count) { paid.emplace_back(points, count); });
    // The tongue's events of one shot, with `nearMisses` bad items brushed on the way.
    auto shot = [this](int nearMisses) {
        core->OnEatRollingOut();
        for (int i = 0; i < nearMisses; ++i) core->OnNearMissed(*Item(EatableType::GOOD));
        core->OnEatRollingIn();
        core->OnEatEnd();
    };
    shot(2);
    // A shot without near misses pays nothing and raises no event. Were the first shot's two
    // carried over, a second entry would follow and the score would pass 6.
    shot(0);
    EXPECT_EQ(paid, (std::vector<std::pair<int, int>>{{2 * nearMissScore, 2}}));
    EXPECT_EQ(core->Score(), 2 * nearMissScore);
    EXPECT_EQ(core->CurrentLevelStats().nearMissCount, 2);
}

TEST_F(ScoringTest, AFullGaugeStaysFullAndOneBelowFullDrainsOnGameTime) {
    Play(kPerfect);
    core->SetFireModeReady();
    EXPECT_TRUE(core->FireReady());
    Frames(60);
    EXPECT_FLOAT_EQ(core->FireScore(), static_cast<float>(core->FireMaxScore()));
    EXPECT_TRUE(core->FireReady());

    // Set by hand to a value below the maximum, because a full gauge does not drain.
    core->fireScore_ = 1;
    Frames(60);  // one second at normal speed
    EXPECT_NEAR(core->FireScore(), 1 - core->coreDef->fireDecSpeed, 1e-3f);
    // Three more seconds use up what is left, and the gauge stops at 0 instead of going negative.
    Frames(180);
    EXPECT_FLOAT_EQ(core->FireScore(), 0);
}

TEST_F(ScoringTest, FireNeedsAFullGaugeDuringPlayAndEarnsNoFire) {
    Play(kPerfect);
    int fireChanges = 0;
    core->onFireChange.AddListener([&] { ++fireChanges; });
    // Half a point short of full is enough for StartFire to refuse, and no listener hears of the
    // attempt.
    core->fireScore_ = static_cast<float>(core->FireMaxScore()) - 0.5f;
    core->StartFire();
    EXPECT_FALSE(eater().OnFire);
    EXPECT_EQ(fireChanges, 0);

    core->SetFireModeReady();
    core->StartFire();
    EXPECT_TRUE(eater().OnFire);
    EXPECT_FLOAT_EQ(core->FireScore(), 0);
    EXPECT_EQ(fireChanges, 1);
    // Starting the fire has spent the whole gauge. This bite still scores, but it puts nothing
    // back while the creature is on fire.
    Item(EatableType::GOOD)->Eat();
    EXPECT_EQ(core->Score(), 1);
    EXPECT_FLOAT_EQ(core->FireScore(), 0);
    // Switching to the state it is already in still tells the listeners.
    eater().SetOnFire(true);
    EXPECT_EQ(fireChanges, 2);
}

TEST_F(ScoringTest, TheFireButtonDoesNothingBeforeTheGameStarts) {
    core->SetLevelIdx(kPerfect);
    core->Warmup();
    // The gauge is full here, so only the state of the game, warmed up but not started, can hold
    // the fire back.
    core->SetFireModeReady();
    core->StartFire();
    EXPECT_FALSE(eater().OnFire);
}

TEST_F(ScoringTest, TheDebugSwitchKeepsTheCreatureOnFire) {
    Play(kPerfect);
    core->SetForceFireModeReady(true);
    Frame();
    EXPECT_TRUE(eater().OnFire);
    // Put out by hand to show that the switch acts again on the next frame and not just once.
    eater().SetOnFire(false);
    Frame();
    EXPECT_TRUE(eater().OnFire);
}

}  // namespace
