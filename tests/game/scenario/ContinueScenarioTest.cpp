#include <gtest/gtest.h>

#include "tests/game/scenario/PlayFixture.h"

namespace scenario {
namespace {

using game::EatableType;

using ContinueScenarioTest = PlayFixture;

// The tongue holds food caught far out when a bad item crosses it nearer the mouth: the bad item
// reaches the mouth first and kills, the food is swallowed after the death and counts for
// nothing. The continue must still leave a level that can be won.
TEST_F(ContinueScenarioTest, DeathBehindCaughtFoodThenAContinueStillEndsTheLevel) {
    Play(kCrossing);
    const auto food = ItemsOfType(1, EatableType::GOOD);
    const auto bad = ItemsOfType(1, EatableType::BAD);
    ASSERT_EQ(food.size(), 1u);
    ASSERT_EQ(bad.size(), 1u);
    ASSERT_EQ(core->MaxToEat, 3);

    Press();  // and keep holding
    ASSERT_TRUE(FramesUntil([&] { return food[0]->Catched; }));
    EXPECT_FALSE(bad[0]->Catched);
    ASSERT_TRUE(FramesUntil([&] { return bad[0]->Catched; }));
    ASSERT_TRUE(FramesUntil([&] { return core->CurrentState() == &core->GS_GAME_OVER; }));
    EXPECT_TRUE(bad[0]->Eaten);
    EXPECT_FALSE(food[0]->Eaten);
    ASSERT_TRUE(FramesUntil([&] { return food[0]->Eaten; }));
    Release();
    ASSERT_TRUE(FramesUntil([this] { return TongueBack(); }));
    EXPECT_EQ(core->Score, 0);
    EXPECT_TRUE(zone(1).CheckEmpty());

    core->Continue();  // what the game-over screen does after the rewarded video
    EXPECT_EQ(core->RemainingToEat, 2);  // the pair of the next zone, nothing else
    ASSERT_TRUE(FramesUntil([this] { return core->CurrentZone == &zone(1) && eater().Idle(); }));
    EXPECT_TRUE(Started());

    Shoot();
    ASSERT_TRUE(FramesUntil([this] { return core->CurrentState() == &core->GS_LEVEL_ENDED; }));
    EXPECT_EQ(core->RemainingToEat, 0);
    EXPECT_EQ(core->NextZone.get(), nullptr);
}

}  // namespace
}  // namespace scenario
