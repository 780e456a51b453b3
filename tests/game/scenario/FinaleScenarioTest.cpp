#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "game/target/ThrowTarget.h"
#include "tests/game/scenario/PlayFixture.h"

namespace scenario {
namespace {

// A level of one food zone and a chest: the chest takes one throw per item the level started with.
class FinaleScenarioTest : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        core->coreDef = db.Load<game::CoreDef>("defs/FinaleCore");
        ASSERT_TRUE(core->coreDef);
    }
    game::Zone& chestZone() const { return *core->CurrentLevel()->zones.back(); }
};

TEST_F(FinaleScenarioTest, HeldThrowsReachTheChestAndItsBreakPaysAndLetsTheCreatureIn) {
    Play(0);
    game::ThrowTarget* chest = chestZone().throwTarget.get();
    ASSERT_NE(chest, nullptr);
    ASSERT_EQ(core->MaxToEat(), 2);
    int throwEnds = 0;
    eater().onThrowEnd.AddListener([&] { ++throwEnds; });
    std::vector<std::pair<int, int>> finishes;
    core->onPerfectFinish.AddListener([&](int points, int count) { finishes.emplace_back(points, count); });
    int coins = 0;
    core->onEatCurrency.AddListener([&](int n, engine::Transform*, bool) { coins += n; });

    // Empty the food zone: the chest becomes the zone ahead and the creature gets its throws.
    Shoot();
    ASSERT_TRUE(FramesUntil([this] { return core->CurrentZone() == &zone(1) && eater().Idle(); }));
    EXPECT_EQ(core->NextZone().get(), &chestZone());
    EXPECT_EQ(eater().RemainingToThrow, 2);
    EXPECT_EQ(chest->MaxHitCount, 2);

    Press();  // and hold: the throws leave one after the other
    ASSERT_TRUE(FramesUntil([&] { return chest->HitCount == 2; }, 300));
    EXPECT_EQ(throwEnds, 1);
    EXPECT_FALSE(eater().isThrowing);
    Release();

    chest->Ended();  // what the chest's end animation calls as it finishes
    EXPECT_EQ(finishes, (std::vector<std::pair<int, int>>{{10, 1}}));
    ASSERT_TRUE(FramesUntil([this] { return core->CurrentState() == &core->GS_LEVEL_ENDED; }, 300));
    EXPECT_EQ(eater().currentZone.get(), &chestZone());
    EXPECT_TRUE(FramesUntil([&] { return coins == 2; }, 120));
    EXPECT_EQ(core->Score(), 2 + 10 + 10);  // two items, their zone in one shot, the perfect finish
}

}  // namespace
}  // namespace scenario
