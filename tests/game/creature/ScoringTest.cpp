#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "engine/core/Time.h"
#include "game/core/LevelBuilder.h"
#include "game/creature/Deadly.h"
#include "tests/game/scenario/PlayFixture.h"

namespace {

using game::Eatable;
using game::EatableType;

class ScoringTest : public scenario::PlayFixture {
protected:
    // The first item of `type` still in zone 1.
    Eatable* Item(EatableType type) const {
        for (Eatable* e : ItemsOf(1)) {
            if (e->Type == type) return e;
        }
        return nullptr;
    }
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
    for (int levelIdx : {0, 4}) {
        Play(kPerfect);
        core->LevelIdx = levelIdx;
        scored.clear();
        Eatable* good = Item(EatableType::GOOD);
        const int remaining = core->RemainingToEat;
        good->Eat();
        EXPECT_EQ(core->Score, levelIdx + 1) << "level index " << levelIdx;
        EXPECT_FLOAT_EQ(core->FireScore, 1);
        ASSERT_EQ(scored.size(), 1u);
        EXPECT_EQ(scored[0], std::make_tuple(levelIdx + 1, &good->transform(), false));
        EXPECT_EQ(core->RemainingToEat, remaining - 1);
        EXPECT_EQ(eater().currentScore, core->coreDef->eatScore);
    }
}

TEST_F(ScoringTest, ADeadlyItemEatenOnFireOnlyShakesThePhone) {
    Play(kDanger);
    FireOn();
    const int remaining = core->RemainingToEat;
    Item(EatableType::BAD)->Eat();
    EXPECT_TRUE(Started());
    EXPECT_EQ(core->Score, 0);
    EXPECT_EQ(core->RemainingToEat, remaining);
    EXPECT_TRUE(eater().visualObj->activeSelf());
}

TEST_F(ScoringTest, ABadItemWithoutTheDeadlyMarkerIsNotCountedOff) {
    Play(kDanger);
    Eatable* bad = Item(EatableType::BAD);
    world.DestroyImmediate(bad->GetComponent<game::Deadly>());
    const int remaining = core->RemainingToEat;
    bad->Eat();
    EXPECT_TRUE(Started());
    EXPECT_EQ(core->Score, 0);
    // It never counted towards the level's goal, so it does not count down either.
    EXPECT_EQ(core->RemainingToEat, remaining);
}

TEST_F(ScoringTest, ACoinRaisesTheCurrencyEventAndCountsOff) {
    Play(kPerfect);
    Eatable* coin = game::LevelBuilder(*core).CreateEatable(EatableType::CURRENCY, zone(1).transform(), false);
    ASSERT_NE(coin, nullptr);
    const int remaining = core->RemainingToEat;
    std::vector<std::tuple<int, engine::Transform*, bool>> coins;
    core->onEatCurrency.AddListener(
        [&](int n, engine::Transform* t, bool special) { coins.emplace_back(n, t, special); });
    coin->Eat();
    EXPECT_EQ(coins, (std::vector<std::tuple<int, engine::Transform*, bool>>{{1, &coin->transform(), false}}));
    EXPECT_EQ(core->Score, 0);
    EXPECT_EQ(core->RemainingToEat, remaining - 1);
}

TEST_F(ScoringTest, NothingEatenAfterTheGameIsLostCounts) {
    Play(kDanger);
    Item(EatableType::BAD)->Eat();
    ASSERT_EQ(core->CurrentState(), &core->GS_GAME_OVER);
    EXPECT_FALSE(eater().visualObj->activeSelf());
    const int remaining = core->RemainingToEat;
    Item(EatableType::GOOD)->Eat();
    EXPECT_EQ(core->Score, 0);
    EXPECT_EQ(core->RemainingToEat, remaining);
}

TEST_F(ScoringTest, AFullGaugeStaysFullAndOneBelowFullDrainsOnGameTime) {
    Play(kPerfect);
    core->SetFireModeReady();
    EXPECT_TRUE(core->FireReady());
    Frames(60);
    EXPECT_FLOAT_EQ(core->FireScore, static_cast<float>(core->FireMaxScore()));
    EXPECT_TRUE(core->FireReady());

    core->FireScore = 1;
    Frames(60);  // one second at normal speed
    EXPECT_NEAR(core->FireScore, 1 - core->coreDef->fireDecSpeed, 1e-3f);
    Frames(180);
    EXPECT_FLOAT_EQ(core->FireScore, 0);
}

TEST_F(ScoringTest, FireNeedsAFullGaugeDuringPlayAndEarnsNoFire) {
    Play(kPerfect);
    int fireChanges = 0;
    core->onFireChange.AddListener([&] { ++fireChanges; });
    core->FireScore = static_cast<float>(core->FireMaxScore()) - 0.5f;
    core->StartFire();
    EXPECT_FALSE(eater().OnFire);
    EXPECT_EQ(fireChanges, 0);

    core->SetFireModeReady();
    core->StartFire();
    EXPECT_TRUE(eater().OnFire);
    EXPECT_FLOAT_EQ(core->FireScore, 0);
    EXPECT_EQ(fireChanges, 1);
    Item(EatableType::GOOD)->Eat();
    EXPECT_EQ(core->Score, 1);
    EXPECT_FLOAT_EQ(core->FireScore, 0);
    // Switching to the state it is already in still tells the listeners.
    eater().SetOnFire(true);
    EXPECT_EQ(fireChanges, 2);
}

TEST_F(ScoringTest, TheFireButtonDoesNothingBeforeTheGameStarts) {
    core->LevelIdx = kPerfect;
    core->Warmup();
    core->SetFireModeReady();
    core->StartFire();
    EXPECT_FALSE(eater().OnFire);
}

TEST_F(ScoringTest, TheDebugSwitchKeepsTheCreatureOnFire) {
    Play(kPerfect);
    core->ForceFireModeReady = true;
    Frame();
    EXPECT_TRUE(eater().OnFire);
    eater().SetOnFire(false);
    Frame();
    EXPECT_TRUE(eater().OnFire);
}

}  // namespace
