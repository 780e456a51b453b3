/*
 * Checks which items on a rail hang together as a sub-group. A chain grows from the item asked
 * about through neighbours one slot apart, so the results depend on the rail's slot distance,
 * which is plain on a straight rail and wraps round on a circular one. Items are put on real rails
 * and the resulting groups are compared as lists of slot numbers, order included.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/World.h"
#include "game/creature/CircularRail.h"
#include "game/creature/LineRail.h"
#include "tests/game/creature/EatableFactory.h"

using namespace engine;
using game::Eatable;
using gametest::MakeEatable;
using gametest::MakeRailEatable;

namespace {

class EatableGroupTest : public ::testing::Test {
protected:
    template <class R>
    R* MakeRail() {
        GameObject* go = world.CreateGameObject("Rail");
        // Inactive while deltaAngle is set, so the rail wakes with 45 degrees and 360 / 45 gives
        // its 8 slots.
        go->SetActive(false);
        R* rail = go->AddComponent<R>();
        if constexpr (std::is_same_v<R, game::CircularRail>) rail->deltaAngle = 45;  // 8 slots
        go->SetActive(true);
        return rail;
    }

    // The rail slots of a sub-group, in the order it lists them.
    static std::vector<int> Slots(const std::vector<Eatable*>& group) {
        std::vector<int> slots;
        // An item without a slot shows up as -1, so it cannot be mistaken for the one in slot 0.
        for (Eatable* e : group) slots.push_back(e->railElem ? e->railElem->railIndex : -1);
        return slots;
    }

    World world;
};

TEST_F(EatableGroupTest, StraightRailChainStopsAtAGap) {
    auto* rail = MakeRail<game::LineRail>();
    std::vector<Eatable*> items;
    for (int slot : {0, 1, 2, 4}) items.push_back(MakeRailEatable(world, *rail, slot));

    // The item asked about comes first, then its neighbours. Slot 4 is two away from slot 2, so
    // the empty slot 3 ends the chain.
    EXPECT_EQ(Slots(rail->GetSubGroupOf(*items[1])), (std::vector<int>{1, 0, 2}));
    EXPECT_EQ(Slots(rail->GetSubGroupOf(*items[3])), (std::vector<int>{4}));
}

TEST_F(EatableGroupTest, CaughtItemSplitsTheChain) {
    auto* rail = MakeRail<game::LineRail>();
    std::vector<Eatable*> items;
    for (int slot : {0, 1, 2}) items.push_back(MakeRailEatable(world, *rail, slot));

    // Catching takes the item off the rail at once, without a frame in between. Slots 0 and 2 are
    // then two apart and no longer touch.
    items[1]->Catch();
    EXPECT_EQ(rail->content.size(), 2u);
    EXPECT_EQ(Slots(rail->GetSubGroupOf(*items[0])), (std::vector<int>{0}));
    items[2]->Destroy();
    EXPECT_EQ(rail->content.size(), 1u);
}

TEST_F(EatableGroupTest, ItemWithoutSlotIsAGroupOfOne) {
    auto* rail = MakeRail<game::LineRail>();
    MakeRailEatable(world, *rail, 0);
    Eatable* loose = MakeEatable(world);
    // Without a slot number the item still joins the rail's group, but has no neighbours there,
    // not even the item in slot 0.
    rail->AddObject(*loose);
    EXPECT_EQ(loose->group.get(), rail);

    const auto group = rail->GetSubGroupOf(*loose);
    ASSERT_EQ(group.size(), 1u);
    EXPECT_EQ(group[0], loose);
}

// On a circle the slot distance is measured the short way round: the first and the last slot of
// a ring touch, as they do on screen, even when the ring has a gap elsewhere.
TEST_F(EatableGroupTest, CircleSlotDistanceGoesTheShortWayRound) {
    auto* rail = MakeRail<game::CircularRail>();
    ASSERT_EQ(rail->elemMax, 8);
    struct Case {
        int a, b, distance;
    };
    // Slots 1 and 6 are 5 apart one way and 8 - 5 = 3 the other, so 3 counts. Half the ring, 4, is
    // the furthest possible, and slot 8 is slot 0 again.
    for (const Case& c : {Case{0, 1, 1}, Case{0, 7, 1}, Case{7, 0, 1}, Case{1, 6, 3}, Case{2, 6, 4}, Case{0, 8, 0}}) {
        EXPECT_EQ(rail->SlotDistance(c.a, c.b), c.distance) << c.a << "-" << c.b;
    }

    std::vector<Eatable*> items;
    for (int slot : {0, 1, 6, 7}) items.push_back(MakeRailEatable(world, *rail, slot));
    // From 0 the chain reaches 1 and, across the seam, 7; 6 follows through 7, being two away from
    // 0. The gap from 2 to 5 stops it on the other side.
    EXPECT_EQ(Slots(rail->GetSubGroupOf(*items[0])), (std::vector<int>{0, 1, 7, 6}));
}

TEST_F(EatableGroupTest, OpenRailSlotsDoNotWrap) {
    auto* rail = MakeRail<game::LineRail>();
    // The same pair is 1 apart on the ring of 8.
    EXPECT_EQ(rail->SlotDistance(0, 7), 7);
    EXPECT_EQ(rail->SlotDistance(5, 4), 1);
}

}  // namespace
