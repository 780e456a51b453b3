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
    ASSERT_EQ(core->MaxToEat(), 3);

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
    EXPECT_EQ(core->Score(), 0);
    EXPECT_TRUE(zone(1).CheckEmpty());

    core->Continue();  // what the game-over screen does after the rewarded video
    EXPECT_EQ(core->RemainingToEat(), 2);  // the pair of the next zone, nothing else
    ASSERT_TRUE(FramesUntil([this] { return core->CurrentZone() == &zone(1) && eater().Idle(); }));
    EXPECT_TRUE(Started());

    Shoot();
    ASSERT_TRUE(FramesUntil([this] { return core->CurrentState() == &core->GS_LEVEL_ENDED; }));
    EXPECT_EQ(core->RemainingToEat(), 0);
    EXPECT_EQ(core->NextZone().get(), nullptr);
}

// The player can take the continue while the dead creature's tongue still carries the food it
// caught. That creature is gone with the continue: its food counts for nothing, and its tongue
// coming back can neither end the new creature's shot nor take away its slow motion.
TEST_F(ContinueScenarioTest, AContinueBeforeTheDeadTongueIsBackLeavesNothingOfTheDeadCreature) {
    Play(kCrossing);
    const auto food = ItemsOfType(1, EatableType::GOOD);
    ASSERT_EQ(food.size(), 1u);

    Press();
    ASSERT_TRUE(FramesUntil([this] { return core->CurrentState() == &core->GS_GAME_OVER; }));
    ASSERT_TRUE(food[0]->Catched);
    ASSERT_FALSE(food[0]->Eaten);
    Release();
    engine::Ref<game::Eater> dead(core->CurrentEater().get());

    core->Continue();
    EXPECT_EQ(core->RemainingToEat(), 2);
    Frames(120);
    EXPECT_FALSE(dead) << "the dead creature stays in the level";
    EXPECT_EQ(core->RemainingToEat(), 2) << "the dead creature's food was counted";
    EXPECT_EQ(core->Score(), 0);
    ASSERT_TRUE(FramesUntil([this] { return core->CurrentZone() == &zone(1) && eater().Idle(); }));

    // The new creature's shot keeps its slow motion to the end.
    Press();
    ASSERT_TRUE(FramesUntil([this] { return tongue().Length() >= tongue().maxLen; }));
    EXPECT_LT(engine::Time::timeScale, 1.0f);
    Release();
    ASSERT_TRUE(FramesUntil([this] { return core->CurrentState() == &core->GS_LEVEL_ENDED; }));
    EXPECT_EQ(core->RemainingToEat(), 0);
}

}  // namespace
}  // namespace scenario
