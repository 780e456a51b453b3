/*
 * Provides the scene that the core, app and pause tests run in: real controllers around a core
 * whose level and creature are scripted. SetUp resets the static platform state and fills the
 * definitions, then Build creates the controllers and wakes the app. After that a test calls the
 * app or the core and advances time with Frame. The scripted core counts what it is asked to build
 * and records the touches, so a test can see each effect without real content.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/PlatformTestSupport.h"
#include "game/core/AppController.h"
#include "game/core/CoreController.h"
#include "game/meta/MetaDef.h"
#include "game/meta/SavedDataController.h"
#include "tests/game/core/StagedCore.h"
#include "toolkit/ab/ABCohortsDef.h"
#include "toolkit/ab/ABFeaturesController.h"
#include "toolkit/ab/ABFeaturesDef.h"
#include "toolkit/ab/ToolkitABCohortProvider.h"

namespace coretest {

// The game flow with a scripted creature and level: the test says whether the creature is idle and
// sees what warm-up builds and the touches that reach the creature.
class ScriptedCore : public StagedCore {
public:
    // It starts false, so a started level keeps running until a test sets it, even with nothing to
    // eat.
    bool idle = false;
    std::vector<engine::Vector3> eats;
    int stops = 0;
    int levelsBuilt = 0;
    int creaturesBuilt = 0;
    int zoneChecks = 0;
    // Gets one entry per level build, null when no obstacle was forced, so its size matches
    // levelsBuilt.
    std::vector<const game::ObstacleDef*> forcedObstacleAtBuild;

protected:
    // The builders only count and create no objects. Fields such as remainingToEat_ or nextZone_
    // therefore get no content from a build, and a test writes them itself.
    void CreateLevel() override {
        ++levelsBuilt;
        forcedObstacleAtBuild.push_back(ForceObstacle().get());
    }
    void CreateEater() override { ++creaturesBuilt; }
    void CheckNextZone() override { ++zoneChecks; }
    void StartEat(engine::Vector3 point) override { eats.push_back(point); }
    void StopEat() override { ++stops; }
    bool CreatureIdle() const override { return idle; }
};

// The smallest skin the meta definition accepts: free, and with two ranks to match the two rows of
// eaterRanks in the fixture.
class CoreTestSkin : public engine::Asset, public game::ISkinDefinition {
    GOBBLER_OBJECT(CoreTestSkin, engine::Asset)
public:
    std::string DefinitionName() const override { return name; }
    int32_t RankCount() const override { return 2; }
    int64_t StandardCost() const override { return 0; }
    int64_t AlternativeCost() const override { return 0; }
};

class CoreTestWeapon : public engine::Asset, public game::IWeaponDefinition {
    GOBBLER_OBJECT(CoreTestWeapon, engine::Asset)
public:
    std::string DefinitionName() const override { return name; }
    int64_t GetPurchaseCost() const override { return 0; }
};

// The game's controllers assembled as in the game scene, over a fresh data folder. Call Build
// after changing the definitions; the app is created last, as it wires itself to the others.
class GameSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Application and Input keep static state from one test to the next, so both are reset,
        // and the data path leads to this test's own folder.
        engine::Application::ResetForTests();
        engine::Application::SetPersistentDataPath(dir.path().string());
        engine::Input::Reset();
        cohorts.cohortPercentageChance = 0.25f;
        cohorts.cohorts = {"A", "B", "C"};
        features.features = {{"Shiny", false, {{"A", true}}}};
        level.name = "Plain";
        // A single definition serves the indices 0 to 99, so tests can jump between levels without
        // needing an end list.
        level.levelCount = 100;
        level.zoneCount = 5;
        coreDef.levels = {&level};
        // The gauge is full at 20 and loses 2 per second of game time; the decay tests count on
        // these two numbers.
        coreDef.fireMaxScore = 20;
        coreDef.fireDecSpeed = 2;
        skin.name = "Gobbler";
        weapon.name = "Fork";
        meta.skins = {&skin};
        meta.weapons = {&weapon};
        meta.eaterRanks = {{100, 10}, {200, 12}};
        meta.xpLevelComplete = 50;
    }
    void TearDown() override { engine::Application::ResetForTests(); }

    // Definitions changed after this call may come too late, as the app wakes inside it. A test
    // that needs to prepare the controllers first calls the two steps separately.
    void Build() {
        BuildControllers();
        StartApp();
    }
    // Everything but the app, which is left asleep so a test can prepare what it sees at creation.
    void BuildControllers() {
        engine::GameObject* ab = world.CreateGameObject("ABTests");
        provider = ab->AddComponent<toolkit::ToolkitABCohortProvider>();
        provider->cohortsDef = &cohorts;
        featuresController = ab->AddComponent<toolkit::ABFeaturesController>();
        featuresController->def = &features;
        saved = world.CreateGameObject("SavedData")->AddComponent<game::SavedDataController>();
        saved->dataPath = "save.json";
        engine::GameObject* coreObject = world.CreateGameObject("Core");
        levelCont = world.CreateGameObject("Level");
        // The scripted core takes the place of the real one here, and the app receives it through
        // the ordinary coreGame field, so the app's own code runs unchanged.
        core = coreObject->AddComponent<ScriptedCore>();
        core->coreDef = &coreDef;
        core->instanceCont = &levelCont->transform();
        core->bgCont = &world.CreateGameObject("Background")->transform();
        appObject = world.CreateGameObject("App");
        appObject->SetActive(false);  // its fields are set before it wakes
        app = appObject->AddComponent<game::AppController>();
        app->coreGame = core;
        app->metaDef = &meta;
        app->savedDataController = saved;
        app->cohortProvider = provider;
    }
    // Activating the object wakes the app, so its four references must have been set by
    // BuildControllers before.
    void StartApp() { appObject->SetActive(true); }
    // One frame of 1/60 s.
    void Frame() { world.Tick(1.0f / 60.0f); }
    // Returns the address of the current state, so tests compare it with the address of a state
    // member such as GS_WARMUP.
    game::CoreController::GameStateType* State() const { return core->CurrentState(); }

    // Members are destroyed in reverse order, so the folder, declared first, outlasts the world
    // that may still use it.
    platform_test::TempDir dir;
    engine::World world;
    toolkit::ABCohortsDef cohorts;
    toolkit::ABFeaturesDef features;
    game::LevelDef level;
    game::CoreDef coreDef;
    CoreTestSkin skin;
    CoreTestWeapon weapon;
    game::MetaDef meta;

    // The world owns the objects behind these pointers. They stay null until BuildControllers has
    // run, so a test must not use them earlier.
    toolkit::ToolkitABCohortProvider* provider = nullptr;
    toolkit::ABFeaturesController* featuresController = nullptr;
    game::SavedDataController* saved = nullptr;
    engine::GameObject* levelCont = nullptr;
    ScriptedCore* core = nullptr;
    engine::GameObject* appObject = nullptr;
    game::AppController* app = nullptr;
};

}  // namespace coretest
