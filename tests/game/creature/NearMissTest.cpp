/*
 * Covers how deadly items brushed by the tip are collected, then reported and destroyed together
 * by Apply. Brushing only records an item; until Apply runs, it can still be taken back by Remove,
 * by its own destruction or by Clear. Items on a rail with catchGroup set count as one: a single
 * report stands for the group, yet its members are all destroyed or removed together. The tests
 * call OnTriggerEnter themselves, so no physics step is involved.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/World.h"
#include "game/creature/Deadly.h"
#include "game/creature/LineRail.h"
#include "game/creature/NearMiss.h"
#include "tests/game/creature/EatableFactory.h"

namespace {

using game::Eatable;
using game::EatableType;

class NearMissTest : public ::testing::Test {
protected:
    void SetUp() override {
        nearMiss = world.CreateGameObject("Tip")->AddComponent<game::NearMiss>();
        nearMiss->onNearMissed.AddListener([this](Eatable& e) { reported.push_back(&e); });
        rail = world.CreateGameObject("Rail")->AddComponent<game::LineRail>();
    }

    Eatable* Deadly(Eatable* e) {
        // The Deadly component is what separates these items from the plain food in the first
        // test, which is brushed but ignored.
        e->gameObject().AddComponent<game::Deadly>();
        return e;
    }
    Eatable* Loose() { return Deadly(gametest::MakeEatable(world, nullptr, EatableType::BAD)); }
    Eatable* OnRail(int slot) {
        Eatable* e = Deadly(gametest::MakeRailEatable(world, *rail, slot, EatableType::BAD));
        // Sharing the rail alone is not enough: the flag makes the items on it count as one group.
        e->catchGroup = true;
        return e;
    }
    void Brush(Eatable* e) { nearMiss->OnTriggerEnter(*e->collider); }

    engine::World world;
    game::NearMiss* nearMiss = nullptr;
    game::LineRail* rail = nullptr;
    std::vector<Eatable*> reported;
};

TEST_F(NearMissTest, ABrushedDeadlyItemIsReportedOnceWhenAppliedAndDestroyed) {
    Eatable* bad = Loose();
    Eatable* food = gametest::MakeEatable(world);
    Brush(bad);
    Brush(bad);
    Brush(food);
    // Nothing may be reported at the moment of brushing, because a catch could still follow.
    EXPECT_TRUE(reported.empty());
    nearMiss->Apply();
    EXPECT_EQ(reported, std::vector<Eatable*>{bad});
    EXPECT_TRUE(bad->destroyed);
    EXPECT_FALSE(food->destroyed);
    EXPECT_TRUE(nearMiss->nearMissListAll.empty());
}

TEST_F(NearMissTest, ACatchGroupIsReportedOnceAndDestroyedWhole) {
    const std::vector<Eatable*> group = {OnRail(0), OnRail(1), OnRail(2)};
    Eatable* alone = Loose();
    for (Eatable* e : group) Brush(e);
    Brush(alone);
    nearMiss->Apply();
    // The member brushed first speaks for its group, and reports keep the order of brushing, so
    // the lone item comes second.
    EXPECT_EQ(reported, (std::vector<Eatable*>{group[0], alone}));
    for (Eatable* e : group) EXPECT_TRUE(e->destroyed);
    EXPECT_TRUE(alone->destroyed);
}

TEST_F(NearMissTest, AnItemTheTongueCatchesIsNoNearMissWhicheverCameFirst) {
    Eatable* brushedFirst = Loose();
    Brush(brushedFirst);
    // Two guards are tested: an item already listed is taken off by Remove, and one caught before
    // the brush is never listed. Apply destroys only listed items, so both survive it.
    nearMiss->Remove(*brushedFirst);  // what the tongue does as it catches
    brushedFirst->Catch();
    Eatable* caughtFirst = Loose();
    caughtFirst->Catch();
    Brush(caughtFirst);
    nearMiss->Apply();
    EXPECT_TRUE(reported.empty());
    EXPECT_FALSE(brushedFirst->destroyed);
    EXPECT_FALSE(caughtFirst->destroyed);
}

TEST_F(NearMissTest, CatchingOneItemOfAGroupTakesTheWholeGroupOffTheLists) {
    const std::vector<Eatable*> group = {OnRail(0), OnRail(1)};
    for (Eatable* e : group) Brush(e);
    // Removes the second member, not the one that would be reported. Both lists must still end up
    // empty, or Apply would go on to handle the other member.
    nearMiss->Remove(*group[1]);
    EXPECT_TRUE(nearMiss->nearMissList.empty());
    EXPECT_TRUE(nearMiss->nearMissListAll.empty());
}

TEST_F(NearMissTest, AnItemDestroyedMeanwhileIsForgottenAndClearForgetsEverything) {
    Eatable* gone = Loose();
    Eatable* kept = Loose();
    Brush(gone);
    Brush(kept);
    gone->Destroy();
    // The entry disappears within Destroy itself, with no frame run. The object is still there at
    // this point, so the list can't rely on it having been removed.
    EXPECT_EQ(nearMiss->nearMissListAll.size(), 1u);
    Brush(gone);  // on its way out: ignored
    EXPECT_EQ(nearMiss->nearMissListAll.size(), 1u);
    nearMiss->Clear();
    nearMiss->Apply();
    EXPECT_TRUE(reported.empty());
    EXPECT_FALSE(kept->destroyed);
}

}  // namespace
