#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/World.h"
#include "game/core/CoreController.h"
#include "game/core/Level.h"
#include "game/core/LevelBuilder.h"
#include "game/core/Zone.h"
#include "game/creature/Eatable.h"
#include "tests/game/level/ZoneStateProbe.h"
#include "toolkit/pooling/PoolsManager.h"

namespace gametest {

// The controller as the creature's parts will complete it, reduced to what tests watch: which
// eatables reach OnEat and where the creature is sent.
class RecordingCore : public game::CoreController {
public:
    using CoreController::CheckNextZone;
    using CoreController::CreateLevel;

    std::vector<game::Eatable*> eaten;
    std::vector<std::string> jumps;
    int breaks = 0;
    int throwingRuns = 0;

    void OnEat(game::Eatable& eatable) override { eaten.push_back(&eatable); }
    void JumpCreatureTo(game::Zone& zone) override { jumps.push_back(zone.gameObject().name); }
    void OnBreakChest() override { ++breaks; }
    void PrepareThrowing() override { ++throwingRuns; }
};

// A scene with a pool manager and a controller whose tuning comes from tests/fixtures/level.
class LevelFixture : public ::testing::Test {
protected:
    // Level indices of the fixture's level table.
    static constexpr int kAlternating = 0;  // A, B, A between the start and two closing gates
    static constexpr int kGaps = 1;         // obstacles, a ring without obstacles, obstacles
    static constexpr int kDetours = 2;      // a ring, an optional garden, a skipped hop, a slide
    static constexpr int kLong = 3;         // twelve zones, about 150 eatables

    void SetUp() override {
        db.SetRoot(std::string(GOBBLER_FIXTURES_DIR) + "/level");
        db.Clear();
        pools = toolkit::PoolsManager::Create(world);

        engine::GameObject* coreObject = world.CreateGameObject("Core");
        coreObject->SetActive(false);
        core = coreObject->AddComponent<RecordingCore>();
        core->coreDef.Reset(db.Load<game::CoreDef>("defs/CoreDef"));
        core->instanceCont.Reset(&world.CreateGameObject("Instances")->transform());
        core->bgCont.Reset(&world.CreateGameObject("Background")->transform());
        coreObject->SetActive(true);
        ASSERT_TRUE(core->coreDef) << (db.errors().empty() ? "" : db.errors().front());
        EXPECT_TRUE(db.errors().empty()) << db.errors().front();
    }
    void TearDown() override { db.Clear(); }

    // Builds level `levelIdx` from `seed`, as a warm-up would after giving the previous one back.
    void Build(int levelIdx, uint64_t seed = 1) {
        core->SetLevelIdx(levelIdx);
        core->SeedLevels(seed);
        core->Warmup();
    }

    game::Level& level() const { return *core->CurrentLevel(); }
    game::Zone& zone(size_t i) const { return *level().zones.at(i); }
    std::vector<std::string> heard(size_t i) const { return zone(i).GetComponent<ZoneStateProbe>()->heard; }

    engine::AssetDatabase& db = engine::AssetDatabase::Get();
    engine::World world;
    toolkit::PoolsManager* pools = nullptr;
    RecordingCore* core = nullptr;
};

}  // namespace gametest
