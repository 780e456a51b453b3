/*
 * Sets up a level with a start zone, a pool manager and one ready creature, and gives creature
 * tests helpers to add zones, run frames and count effects. Assets come from the creature fixture
 * folder through the shared AssetDatabase. The pools must exist before NewEater, which takes its
 * creature from them, and the start zone must exist before Setup, which places the creature in it.
 * The zones report their state changes to one common list, `heard`, so a test can read the order
 * of events across zones.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/World.h"
#include "game/core/CoreDef.h"
#include "game/core/IZoneListener.h"
#include "game/core/Zone.h"
#include "game/creature/Eater.h"
#include "game/target/WeaponDef.h"
#include "toolkit/fx/FX.h"
#include "tests/game/level/ZoneStateProbe.h"
#include "toolkit/pooling/PoolsManager.h"

namespace creaturetest {

using gametest::ZoneStateLog;

// One creature from the fixture's template, set up in a zone made in code, with the fixture's
// tuning (three size states) and weapon.
class EaterScene : public ::testing::Test {
protected:
    void SetUp() override {
        db.SetRoot(std::string(GOBBLER_FIXTURES_DIR) + "/creature");
        // The database is shared by the whole process. Clearing it here and again in TearDown
        // makes each test load its own copies, so a changed def can't leak into the next test.
        db.Clear();
        toolkit::PoolsManager::Create(world);
        coreDef = db.Load<game::CoreDef>("defs/CoreDef");
        weapon = db.Load<game::WeaponDef>("weapons/Fork");
        // A fatal failure in SetUp makes gtest skip the test body, so tests may use these pointers
        // without checking them.
        ASSERT_TRUE(coreDef && weapon);
        level = world.CreateGameObject("Level");
        start = MakeZone("Start", 0);
        ASSERT_NE(db.Load<game::Eater>("eaters/Gobbler"), nullptr);
        eater = NewEater();
        world.Tick(kFrame);
    }

    // A fresh creature in the start zone, as warm-up makes one.
    game::Eater* NewEater() {
        game::Eater* created =
            toolkit::PoolsManager::InstantiatePrefab(db.Load<game::Eater>("eaters/Gobbler"), &level->transform());
        created->gameObject().SetActive(true);
        created->Setup(*coreDef, weapon, *start);
        return created;
    }
    void TearDown() override { db.Clear(); }

    game::Zone* MakeZone(const std::string& name, float z) {
        engine::GameObject* go = world.CreateGameObject(name, &level->transform());
        go->transform().SetPosition({0, 0, z});
        auto* zone = go->AddComponent<game::Zone>();
        zone->eaterPos = &world.CreateGameObject("EaterPos", &go->transform())->transform();
        // The landing spot lies one unit before the zone's origin: a zone at z = 6 is landed in at
        // z = 5.
        zone->eaterPos->localPosition = {0, 0, -1};
        // Zones add to `heard` from the moment they are made, so a test that compares the whole
        // list clears it first.
        go->AddComponent<ZoneStateLog>()->heard = &heard;
        return zone;
    }
    // The instances of the effect template named `name` playing now.
    int Played(const std::string& name) const {
        int count = 0;
        for (toolkit::FX* fx : world.FindObjectsOfType<toolkit::FX>()) {
            // Matches by prefix, so a clone with something added to its name still counts, and so
            // does another effect whose name begins the same way.
            if (fx->gameObject().name.rfind(name, 0) == 0) ++count;
        }
        return count;
    }
    float BodyScale() const { return eater->visualObj->transform().localScale.x; }
    void Frames(int count, float dt = kFrame) {
        for (int i = 0; i < count; ++i) world.Tick(dt);
    }

    static constexpr float kFrame = 1.0f / 60.0f;

    engine::AssetDatabase& db = engine::AssetDatabase::Get();
    engine::World world;
    game::CoreDef* coreDef = nullptr;
    game::WeaponDef* weapon = nullptr;
    engine::GameObject* level = nullptr;
    game::Zone* start = nullptr;
    game::Eater* eater = nullptr;
    std::vector<std::string> heard;
};

}  // namespace creaturetest
