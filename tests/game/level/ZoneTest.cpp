/*
 * Drives one zone by hand, with no controller around it: items are created under the zone, handed
 * over with Assign, then caught, destroyed or cleared, and the zone's answers are compared.
 * Emptiness, perfect turns and the catch total depend on which item types count as good, while
 * state calls and alignment depend on the components found on or below the zone. Each test gets
 * its own world and zone, so nothing carries over between tests. The last test leaves the fixture
 * aside and checks the order in which a level chains its zones.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/core/EnableIfNextZone.h"
#include "game/core/IZoneListener.h"
#include "game/core/Level.h"
#include "game/core/Zone.h"
#include "tests/game/level/ZoneStateProbe.h"
#include "game/creature/AlignedEatableSpecial.h"
#include "tests/game/creature/EatableFactory.h"

using namespace engine;
using game::Eatable;
using game::EatableType;
using game::Zone;

namespace {

using gametest::ZoneStateLog;

class ZoneTest : public ::testing::Test {
protected:
    void SetUp() override { zone = world.CreateGameObject("Zone")->AddComponent<Zone>(); }

    Eatable* Add(EatableType type) {
        Eatable* eatable = gametest::MakeEatable(world, &zone->transform(), type);
        zone->Assign(*eatable);
        return eatable;
    }

    World world;
    Zone* zone = nullptr;
};

// GOOD and CURRENCY keep a zone from being empty; BAD and FINAL_WALL do not. Catch and Destroy
// both take the item out of the zone, so of the four items only the bad one and the wall remain.
TEST_F(ZoneTest, EmptyOnceNoGoodEatableIsLeft) {
    Add(EatableType::BAD);
    Add(EatableType::FINAL_WALL);
    EXPECT_TRUE(zone->CheckEmpty());
    Eatable* coin = Add(EatableType::CURRENCY);
    Eatable* food = Add(EatableType::GOOD);
    EXPECT_FALSE(zone->CheckEmpty());
    coin->Catch();
    EXPECT_FALSE(zone->CheckEmpty());
    food->Destroy();
    EXPECT_TRUE(zone->CheckEmpty());
    EXPECT_EQ(zone->eatables.size(), 2u);
}

// The optional flag outweighs the contents: the good item is still there when the zone reports
// empty.
TEST_F(ZoneTest, OptionalZoneIsAlwaysEmpty) {
    zone->optional = true;
    Add(EatableType::GOOD);
    EXPECT_TRUE(zone->CheckEmpty());
}

// A turn is perfect when at least two good items exist and all of them are caught since the latest
// InitTurn. In the last case two items are caught, but one is bad and a good one is left, so
// comparing the number of catches with the number of good items would wrongly accept it.
TEST_F(ZoneTest, PerfectTurnNeedsEveryGoodItemInOneShot) {
    struct Case {
        std::vector<EatableType> items;
        std::vector<int> firstShot, secondShot;  // indices caught in each shot
        bool perfect;
    };
    const std::vector<Case> cases = {
        {{EatableType::GOOD}, {0}, {}, false},  // one item can never be perfect
        {{EatableType::GOOD, EatableType::CURRENCY, EatableType::BAD}, {0, 1}, {}, true},
        {{EatableType::GOOD, EatableType::GOOD}, {0}, {1}, false},
        {{EatableType::GOOD, EatableType::GOOD, EatableType::BAD}, {0, 2}, {}, false},
    };
    for (size_t c = 0; c < cases.size(); ++c) {
        // The cases share one zone, so it is reset before the next set of items is added.
        zone->OnReset();
        std::vector<Eatable*> items;
        for (EatableType type : cases[c].items) items.push_back(Add(type));
        // InitGlobal follows the Add calls because it counts the good items the zone holds at that
        // moment.
        zone->InitGlobal();
        zone->InitTurn();
        for (int i : cases[c].firstShot) items[i]->Catch();
        // A second InitTurn opens a new shot. In the third case each shot catches one of the two
        // good items, so both are gone but neither shot took them all.
        if (!cases[c].secondShot.empty()) {
            zone->InitTurn();
            for (int i : cases[c].secondShot) items[i]->Catch();
        }
        EXPECT_EQ(zone->PerfectTurn(), cases[c].perfect) << "case " << c;
    }
}

// Currency counts as a good item here too, so three items give a total of 2.
TEST_F(ZoneTest, TotalToCatchCountsGoodItemsOnly) {
    Add(EatableType::GOOD);
    Add(EatableType::BAD);
    Add(EatableType::CURRENCY);
    zone->InitGlobal();
    EXPECT_EQ(zone->totalToCatch, 2);
}

TEST_F(ZoneTest, ActivateWakesEveryItemAndClearDestroysThem) {
    Eatable* a = Add(EatableType::GOOD);
    Eatable* b = Add(EatableType::BAD);
    zone->Activate();
    EXPECT_TRUE(a->Body);
    EXPECT_TRUE(b->collider->enabled());

    int destroyed = 0;
    // The listeners are attached before Clear, so the counter shows that both items were really
    // destroyed and not merely dropped from the list.
    for (Eatable* e : {a, b}) e->OnDestroy.AddListener([&] { ++destroyed; });
    zone->Clear();
    EXPECT_EQ(destroyed, 2);
    EXPECT_TRUE(zone->eatables.empty());
}

// All three listeners write to one list, which fixes the order as well as the reach: a state goes
// to the zone, then its child, then the inactive grandchild, before the next state starts.
TEST_F(ZoneTest, StateCallsReachEveryListenerInsideIncludingInactiveOnes) {
    std::vector<std::string> heard;
    GameObject* deco = world.CreateGameObject("Deco", &zone->transform());
    GameObject* hidden = world.CreateGameObject("Hidden", &deco->transform());
    hidden->SetActive(false);
    for (GameObject* go : {&zone->gameObject(), deco, hidden}) go->AddComponent<ZoneStateLog>()->heard = &heard;

    zone->SetLater();
    zone->SetNext();
    zone->SetCleared();
    zone->SetCurrent();
    zone->SetPast();
    const std::vector<std::string> expected = {
        "Zone:later",   "Deco:later",   "Hidden:later",   "Zone:next",    "Deco:next",    "Hidden:next",
        "Zone:cleared", "Deco:cleared", "Hidden:cleared", "Zone:current", "Deco:current", "Hidden:current",
        "Zone:past",    "Deco:past",    "Hidden:past"};
    EXPECT_EQ(heard, expected);
}

TEST_F(ZoneTest, EnableIfNextZoneShowsItsTargetWhileTheZoneIsNext) {
    GameObject* arrow = world.CreateGameObject("Arrow", &zone->transform());
    GameObject* holder = world.CreateGameObject("Holder", &zone->transform());
    // The holder stays inactive while its fields are set, because activation runs the start-up
    // code that already needs the target.
    holder->SetActive(false);
    auto* toggle = holder->AddComponent<game::EnableIfNextZone>();
    toggle->target.Reset(arrow);
    toggle->disableCurrent = true;
    holder->SetActive(true);  // creation hides the target
    EXPECT_FALSE(arrow->activeSelf());

    zone->SetLater();
    EXPECT_FALSE(arrow->activeSelf());
    zone->SetNext();
    EXPECT_TRUE(arrow->activeSelf());
    // Clearing the zone leaves the arrow visible; it goes away when the zone becomes current, with
    // disableCurrent set.
    zone->SetCleared();
    EXPECT_TRUE(arrow->activeSelf());
    zone->SetCurrent();
    EXPECT_FALSE(arrow->activeSelf());
}

// The specials stand at x = 0 and x = 0.4 with a tolerance of 0.5. From x = 0 the distances are 0
// and 0.4, so both light up; from x = -0.2 they are 0.2 and 0.6, and the second one spoils it for
// both.
TEST_F(ZoneTest, AlignedHighlightNeedsEverySpecialInLine) {
    std::vector<game::AlignedEatableSpecial*> specials;
    for (float x : {0.0f, 0.4f}) {
        Eatable* e = gametest::MakeEatable(world, &zone->transform());
        e->transform().SetPosition({x, 0, 10});
        auto* special = e->gameObject().AddComponent<game::AlignedEatableSpecial>();
        special->maxXDelta = special->maxYDelta = 0.5f;
        specials.push_back(special);
        zone->Assign(*e);
    }
    Add(EatableType::GOOD);  // plain items do not take part
    ASSERT_EQ(zone->aligneds.size(), 2u);

    zone->UpdateAligned({0, 0, 0});
    EXPECT_TRUE(specials[0]->isAligned && specials[1]->isAligned);
    zone->UpdateAligned({-0.2f, 0, 0});  // the second one is out of line: nobody lights up
    EXPECT_FALSE(specials[0]->isAligned || specials[1]->isAligned);

    // A caught special also leaves the aligned list and no longer holds the others back: from the
    // same x = -0.2 the remaining one is 0.2 away and lights up.
    specials[1]->GetComponent<Eatable>()->Catch();
    EXPECT_EQ(zone->aligneds.size(), 1u);
    zone->UpdateAligned({-0.2f, 0, 0});
    EXPECT_TRUE(specials[0]->isAligned);
}

// UpdateAligned has to cope with an empty list of specials.
TEST_F(ZoneTest, ZoneWithoutSpecialsNeverLightsUp) {
    Add(EatableType::GOOD);
    zone->UpdateAligned({0, 0, 0});
    EXPECT_TRUE(zone->aligneds.empty());
}

TEST(LevelTest, NextZoneWalksTheChain) {
    World world;
    auto* level = world.CreateGameObject("Level")->AddComponent<game::Level>();
    std::vector<Zone*> zones;
    for (const char* name : {"A", "B", "C"}) {
        zones.push_back(world.CreateGameObject(name, &level->transform())->AddComponent<Zone>());
        level->AddZone(*zones.back());
    }
    Zone* stranger = world.CreateGameObject("Stranger")->AddComponent<Zone>();
    LogCapture log;

    EXPECT_EQ(level->GetNextZone(zones[0]), zones[1]);
    EXPECT_EQ(level->GetNextZone(zones[1]), zones[2]);
    EXPECT_EQ(level->GetNextZone(zones[2]), nullptr);
    // Reaching the end of the chain is a normal null result and logs nothing. This is checked
    // before the stranger is looked up, because that null comes with an error.
    EXPECT_TRUE(log.Texts().empty());
    EXPECT_EQ(level->GetNextZone(stranger), nullptr);
    EXPECT_EQ(log.Texts(LogLevel::Error), (std::vector<std::string>{"GetNextZone called with invalid current zone"}));
}

}  // namespace
