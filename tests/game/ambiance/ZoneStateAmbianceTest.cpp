/*
 * Checks which look a zone's decoration shows as the zone is built, emptied, reached and reused.
 * Templates sit in a world of their own, and TakeZone draws a zone from the pool, feeds it and
 * announces it. Tests then destroy the food, change the zone's state and tick frames, and compare
 * the recorded names in order, so a look applied twice fails as surely as a missing one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/reflect/Reflect.h"
#include "game/ambiance/AmbianceSpecialBase.h"
#include "game/ambiance/ZoneStateAmbiance.h"
#include "game/core/Zone.h"
#include "tests/game/creature/EatableFactory.h"
#include "toolkit/pooling/PooledObject.h"
#include "toolkit/pooling/PoolsManager.h"
#include "tests/support/FrameSteps.h"

namespace ambiancetest {
namespace {

using Looks = std::vector<std::string>;


// A look that writes its object's name into the test's list when applied; clones write there too.
class ZoneLookProbe : public game::AmbianceSpecialBase {
    GOBBLER_OBJECT(ZoneLookProbe, game::AmbianceSpecialBase)
public:
    // Static because clones come from a template and have no link to the running test. Apply does
    // not check for null, so SetUp must set this before any look is applied.
    static inline Looks* applied = nullptr;
    void Apply() override { applied->push_back(gameObject().name); }
};

// A zone template with a decoration whose three looks record themselves; zones are taken from the
// pool like level construction takes them.
class ZoneStateAmbianceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ZoneLookProbe::applied = &applied;
        toolkit::PoolsManager::Create(world);
        engine::GameObject* zoneObject = templates.CreateGameObject("Ring");
        zoneObject->AddComponent<toolkit::PooledObject>();
        zoneObject->AddComponent<game::Zone>();
        engine::GameObject* deco = templates.CreateGameObject("Deco", &zoneObject->transform());
        auto* state = deco->AddComponent<game::ZoneStateAmbiance>();
        state->defaultState = Look(*deco, "default");
        state->cleared = Look(*deco, "cleared");
        state->done = Look(*deco, "done");
        zonePrefab = zoneObject->GetComponent<game::Zone>();
    }

    ZoneLookProbe* Look(engine::GameObject& parent, const std::string& name) {
        auto* look = templates.CreateGameObject(name, &parent.transform())->AddComponent<ZoneLookProbe>();
        // Keeps the probes from applying themselves, so the names in the list come from the zone's
        // state changes alone.
        look->autoApply = false;
        return look;
    }
    // A zone from the pool holding one good eatable, announced as built ahead of the creature.
    game::Zone* TakeZone() {
        game::Zone* zone = toolkit::PoolsManager::InstantiatePrefab(zonePrefab, nullptr);
        zone->gameObject().SetActive(true);
        food = gametest::MakeEatable(world, &zone->transform());
        // The food is assigned before SetLater, so the zone already has something to eat when it
        // is announced and does not start out empty.
        zone->Assign(*food);
        zone->SetLater();
        return zone;
    }
    // The list is a member of the fixture, so the static pointer must not outlive it.
    void TearDown() override { ZoneLookProbe::applied = nullptr; }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Tick(kFrame);
    }

    // Declared before world and therefore destroyed after it, so the templates outlast the clones.
    // Frames ticks only world.
    engine::World templates{engine::World::Kind::Templates};
    engine::World world;
    game::Zone* zonePrefab = nullptr;
    game::Eatable* food = nullptr;
    Looks applied;
};

TEST_F(ZoneStateAmbianceTest, EmptiedBeforeArrivalShowsClearedThenDoneOnArrival) {
    game::Zone* zone = TakeZone();
    Frames(2);
    EXPECT_EQ(applied, Looks{"default"});
    food->Destroy();
    Frames(3);
    EXPECT_EQ(applied, (Looks{"default", "cleared"}));
    // Four state changes add a single entry: SetCleared does not show the cleared look again, and
    // done appears once although SetPast follows SetCurrent.
    zone->SetNext();
    zone->SetCleared();
    zone->SetCurrent();
    zone->SetPast();
    Frames(2);
    EXPECT_EQ(applied, (Looks{"default", "cleared", "done"}));
}

TEST_F(ZoneStateAmbianceTest, ReachedBeforeBeingEmptiedNeverShowsCleared) {
    game::Zone* zone = TakeZone();
    zone->SetCurrent();
    // Once the zone is current, losing its food adds nothing, so the list stays at default and
    // done.
    food->Destroy();
    Frames(3);
    EXPECT_EQ(applied, (Looks{"default", "done"}));
}

TEST_F(ZoneStateAmbianceTest, AReusedZoneWatchesForBeingEmptiedAgain) {
    game::Zone* zone = TakeZone();
    food->Destroy();
    Frames(1);
    toolkit::PoolsManager::ReleaseObject(&zone->gameObject());
    Frames(1);
    applied.clear();

    // The rest of the test means something only if the pool hands back the same zone.
    ASSERT_EQ(TakeZone(), zone);
    auto* state = zone->GetComponentInChildren<game::ZoneStateAmbiance>();
    // The first use emptied this zone, so the flag must be false again for the second emptying to
    // be noticed.
    EXPECT_FALSE(state->wasCleared);
    EXPECT_EQ(state->parentZone.get(), zone);
    food->Destroy();
    Frames(1);
    EXPECT_EQ(applied, (Looks{"default", "cleared"}));
}

}  // namespace
}  // namespace ambiancetest
