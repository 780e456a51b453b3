#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/game/level/LevelFixture.h"

using namespace engine;
using game::Eatable;
using game::Zone;

namespace {

// Detours: 0 Start, 1 Ring, 2 Garden (optional), 3 Hop (skipped), 4 Slide, 5 and 6 the closing gates.
class ZoneProgressionTest : public gametest::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        Build(kDetours);
    }

    // Catches every good item of a zone, as a tongue shot would.
    void Empty(size_t i) {
        const auto items = zone(i).eatables;
        for (const auto& e : items) {
            if (e && e->IsGood()) e->Catch();
        }
    }
};

TEST_F(ZoneProgressionTest, FullZoneAheadKeepsTheCreatureWhereItIs) {
    core->CheckNextZone();
    EXPECT_EQ(core->CurrentZone().get(), &zone(0));
    EXPECT_EQ(core->NextZone().get(), &zone(1));
    EXPECT_TRUE(core->jumps.empty());
}

TEST_F(ZoneProgressionTest, EmptyZonesArePassedUntilOneHasFood) {
    Empty(1);
    core->CheckNextZone();
    // The ring, then the optional garden, which always counts as empty; the hop ahead holds food.
    EXPECT_EQ(core->jumps, (std::vector<std::string>{"Ring_0", "Garden_0"}));
    EXPECT_EQ(core->CurrentZoneIdx(), 2);
    EXPECT_EQ(core->CurrentZone().get(), &zone(2));
    EXPECT_EQ(core->NextZone().get(), &zone(3));
    // Zone 1 was next from the start without being told; the garden was told on the way.
    EXPECT_EQ(heard(1), (std::vector<std::string>{"later", "cleared"}));
    EXPECT_EQ(heard(2), (std::vector<std::string>{"later", "next", "cleared"}));
    EXPECT_EQ(heard(3), (std::vector<std::string>{"later", "next"}));
}

TEST_F(ZoneProgressionTest, SkippedZoneIsPassedOnlyWithTheZoneAfterIt) {
    Empty(1);
    core->CheckNextZone();
    core->jumps.clear();

    Empty(3);  // the hop alone: the creature never lands there, so it waits for the slide
    core->CheckNextZone();
    EXPECT_TRUE(core->jumps.empty());
    EXPECT_EQ(core->NextZone().get(), &zone(3));

    Empty(4);
    core->CheckNextZone();  // one call goes through the hop into the slide (and past the bare gate)
    ASSERT_GE(core->jumps.size(), 2u);
    EXPECT_EQ(core->jumps[0], "Hop_0");
    EXPECT_EQ(core->jumps[1], "Slide_0");
    EXPECT_EQ(heard(3), (std::vector<std::string>{"later", "next", "cleared"}));
    EXPECT_EQ(heard(4), (std::vector<std::string>{"later", "next", "cleared"}));
    EXPECT_EQ(core->CurrentZoneIdx(), 2 + static_cast<int>(core->jumps.size()));
}

TEST_F(ZoneProgressionTest, MovingOnWakesTheZonesNowInReach) {
    for (Eatable* e : zone(3).gameObject().GetComponentsInChildren<Eatable>(true)) EXPECT_FALSE(e->Body);
    Empty(1);
    core->CheckNextZone();  // now in the garden at z = 20: reach 30
    for (Eatable* e : zone(3).gameObject().GetComponentsInChildren<Eatable>(true)) EXPECT_TRUE(e->Body);
}

TEST_F(ZoneProgressionTest, FinalZoneIsEnteredOnceItsTargetBroke) {
    const size_t last = level().zones.size() - 1;
    Zone& finale = zone(last);
    for (size_t i = 1; i < level().zones.size(); ++i) Empty(i);
    core->CheckNextZone();
    // Everything up to the gate before it; the target is told how many throws it will get.
    EXPECT_EQ(core->CurrentZone().get(), &zone(last - 1));
    EXPECT_EQ(core->NextZone().get(), &finale);
    EXPECT_EQ(finale.throwTarget->MaxHitCount, core->MaxToEat());
    EXPECT_EQ(core->throwingRuns, 1);

    finale.throwTarget->Ended();
    core->CheckNextZone();
    EXPECT_EQ(core->CurrentZone().get(), &finale);
    EXPECT_FALSE(core->NextZone());
    EXPECT_EQ(core->CurrentZoneIdx(), static_cast<int>(last));
}

TEST_F(ZoneProgressionTest, StrangerZoneHasNothingAfterIt) {
    Zone* stranger = world.CreateGameObject("Stranger")->AddComponent<Zone>();
    stranger->skipJump = true;
    LogCapture log;
    EXPECT_FALSE(core->HasNonSkippableEmptyZoneAfter(stranger));
    EXPECT_TRUE(log.Contains("GetNextZone called with invalid current zone"));
    EXPECT_FALSE(core->HasNonSkippableEmptyZoneAfter(nullptr));
}

}  // namespace
