/*
 * Checks the state machine of the core controller: warm-up, started, level ended and game over,
 * and what each of them resets, builds or ignores. The fixture's scripted core counts the builds
 * and records the touches, so the rules run without a real level or creature. Tests move through
 * the states with the app's Go and Quit or with EnterState, and write the core's fields directly
 * to set up a situation. Time scale, vibration and physics settings are static, so tests that
 * depend on them set them first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "toolkit/haptics/VibrationManager.h"
#include "tests/game/core/CoreTestSupport.h"
#include "toolkit/pooling/PooledObject.h"
#include "toolkit/pooling/PoolsManager.h"

namespace {

using coretest::GameSceneTest;

class CoreControllerTest : public GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        Build();
        Frame();  // the app's first frame prepares the first game
    }
};

TEST_F(CoreControllerTest, CreationSwitchesOffTheAutomaticPhysicsSync) {
    EXPECT_FALSE(engine::Physics::autoSyncTransforms);
}

TEST_F(CoreControllerTest, TheFirstFrameEntersWarmUpAndBuildsTheLevelAndTheCreature) {
    EXPECT_EQ(State(), &core->GS_WARMUP);
    EXPECT_EQ(core->levelsBuilt, 1);
    EXPECT_EQ(core->creaturesBuilt, 1);
}

TEST_F(CoreControllerTest, GoRaisesGameStartedWhileStillInWarmUp) {
    std::vector<const void*> seen;
    // The listener notes the state at the moment of the event. Go raises it before it leaves
    // warm-up, so the state seen inside the listener differs from the one found after the call.
    core->onGameStarted.AddListener([&] { seen.push_back(State()); });
    app->Go();
    EXPECT_EQ(seen, (std::vector<const void*>{&core->GS_WARMUP}));
    EXPECT_EQ(State(), &core->GS_STARTED);
}

TEST_F(CoreControllerTest, TheLevelEndsOnlyWithAnIdleCreatureNothingLeftToEatAndNoNextZone) {
    // The first two rows meet all three conditions, and a negative remainder counts as nothing
    // left. Each later row breaks exactly one condition, so a failure points to the rule
    // concerned.
    const struct {
        bool idle;
        int32_t remaining;
        bool nextZone;
        bool ends;
    } cases[] = {
        {true, 0, false, true},  {true, -1, false, true}, {false, 0, false, false},  // still jumping or shooting
        {true, 1, false, false}, {true, 0, true, false},
    };
    game::Zone* zone = world.CreateGameObject("Zone")->AddComponent<game::Zone>();
    for (const auto& c : cases) {
        // Quit and Go bring the core back to a started game whichever state the previous row ended
        // in. The row's values are written afterwards, so warm-up cannot overwrite them.
        app->Quit();
        app->Go();
        core->idle = c.idle;
        core->remainingToEat_ = c.remaining;
        core->nextZone_ = c.nextZone ? zone : nullptr;
        int ended = 0;
        const auto listener = core->onGameEnded.AddListener([&] { ++ended; });
        Frame();
        // The listener holds a reference to this row's local counter, so it has to go before the
        // counter leaves scope.
        core->onGameEnded.RemoveListener(listener);
        EXPECT_EQ(State(), c.ends ? &core->GS_LEVEL_ENDED : &core->GS_STARTED)
            << c.idle << " " << c.remaining << " " << c.nextZone;
        EXPECT_EQ(ended, c.ends ? 1 : 0);
    }
}

TEST_F(CoreControllerTest, AWonLevelShakesThePhoneHard) {
    using toolkit::VibrationManager;
    VibrationManager::Enabled = true;
    // The starting values differ from the expected ones, so BIG and the current time can only have
    // been written by this win.
    VibrationManager::lastVibrationFrameTime = -1;
    VibrationManager::lastVibrationType = toolkit::VibrationType::SMALL;
    app->Go();
    core->idle = true;
    Frame();
    EXPECT_EQ(VibrationManager::lastVibrationType, toolkit::VibrationType::BIG);
    EXPECT_FLOAT_EQ(VibrationManager::lastVibrationFrameTime, engine::Time::time);
}

TEST_F(CoreControllerTest, AWonLevelRunsNoMoreRulesUntilTheNextWarmUp) {
    app->Go();
    core->idle = true;
    Frame();
    ASSERT_EQ(State(), &core->GS_LEVEL_ENDED);
    // In a started game one frame would take 2 / 60 off the gauge and leave about 4.97, so an
    // unchanged 5 shows that the decay did not run.
    core->fireScore_ = 5;
    Frame();
    EXPECT_FLOAT_EQ(core->FireScore(), 5);  // no per-frame action in this state
    app->Quit();
    EXPECT_EQ(State(), &core->GS_WARMUP);
    EXPECT_EQ(core->levelsBuilt, 2);  // the launch and the quit
}

TEST_F(CoreControllerTest, OneContinuePerLevelAndWarmUpGivesItBack) {
    app->Go();
    core->EnterState(core->GS_GAME_OVER);
    ASSERT_TRUE(core->CanContinue());

    std::vector<std::string> order;
    // Unlike onGameStarted, this event comes after the state change, so its listeners already see
    // the started state.
    core->onGameContinued.AddListener([&] { order.push_back(State() == &core->GS_STARTED ? "started" : "other"); });
    core->Continue();
    EXPECT_EQ(order, (std::vector<std::string>{"started"}));
    EXPECT_EQ(core->creaturesBuilt, 2);  // a new creature in the current zone
    EXPECT_EQ(core->zoneChecks, 1);      // a zone emptied before the death is left at once
    EXPECT_EQ(core->ContinueCount(), 1);

    // The second death uses up nothing more: the continue spent above is what blocks this one,
    // until Quit leads through warm-up again.
    core->EnterState(core->GS_GAME_OVER);
    EXPECT_FALSE(core->CanContinue());
    app->Quit();
    EXPECT_TRUE(core->CanContinue());
}

TEST_F(CoreControllerTest, ScoreAndCountersLastUntilWarmUpOnly) {
    app->Go();
    core->score_ = 12;
    core->fireScore_ = 3;
    core->currentLevelStats_.nearMissCount = 2;
    core->EnterState(core->GS_GAME_OVER);
    core->Continue();
    EXPECT_EQ(core->Score(), 12);
    EXPECT_EQ(core->CurrentLevelStats().nearMissCount, 2);

    // Slow motion is set on purpose here, so the check at the end can see warm-up bring the clock
    // back to 1.
    engine::Time::timeScale = 0.25f;
    core->Warmup();
    EXPECT_EQ(core->Score(), 0);
    EXPECT_EQ(core->ContinueCount(), 0);
    EXPECT_FLOAT_EQ(core->FireScore(), 0);
    EXPECT_EQ(core->CurrentLevelStats().nearMissCount, 0);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1);
}

TEST_F(CoreControllerTest, WarmUpGivesPooledObjectsBackAndDestroysTheRest) {
    engine::GameObject* pools = world.CreateGameObject("Pools");
    pools->AddComponent<toolkit::PoolsManager>()->poolsContainer = &pools->transform();
    engine::GameObject* templates = world.CreateGameObject("Templates");
    // The template hangs under an inactive parent, so it stays out of play and serves only as the
    // source for the pooled copy.
    templates->SetActive(false);
    engine::GameObject* zone = world.CreateGameObject("Zone", &templates->transform());
    zone->AddComponent<toolkit::PooledObject>();
    engine::GameObject* pooled = toolkit::PoolsManager::InstantiatePrefab(zone, &levelCont->transform());
    engine::GameObject* plain = world.CreateGameObject("Prop", &levelCont->transform());
    // The reference turns false once the object is destroyed, which allows the check below without
    // touching a dead pointer.
    const engine::Ref<engine::GameObject> plainRef(plain);

    core->Warmup();
    // The return to the pool takes effect within Warmup itself, so it can be checked before the
    // next frame, unlike the destruction of the plain object.
    EXPECT_EQ(&pooled->transform().parent()->gameObject(), pools);
    EXPECT_FALSE(pooled->GetComponent<toolkit::PooledObject>()->Used());
    Frame();  // destruction is deferred to the end of the frame
    EXPECT_FALSE(plainRef);
    EXPECT_EQ(levelCont->transform().childCount(), 0);
}

TEST_F(CoreControllerTest, TouchesReachOnlyTheStatesThatHaveThatAction) {
    core->InputDown({1, 2, 3});
    core->InputUp();
    EXPECT_TRUE(core->eats.empty());  // warm-up takes no touch
    EXPECT_EQ(core->stops, 0);

    app->Go();
    core->InputDown({1, 2, 3});
    core->InputMove({0.5f, 0, 0});  // no state has a move action
    core->InputUp();
    // One touch from warm-up and one from the game were sent, and only the latter has arrived. Its
    // z of 3 shows that the point is passed on unchanged.
    ASSERT_EQ(core->eats.size(), 1u);
    EXPECT_FLOAT_EQ(core->eats[0].z, 3);
    EXPECT_EQ(core->stops, 1);

    core->EnterState(core->GS_GAME_OVER);
    core->InputDown({});
    core->InputUp();
    EXPECT_EQ(core->eats.size(), 1u);
    EXPECT_EQ(core->stops, 1);
}

TEST_F(CoreControllerTest, TheFireGaugeDecaysInGameTimeDownToZeroButNotWhenFull) {
    app->Go();
    // One real second each; fireDecSpeed 2, full at 20.
    const struct {
        float timeScale;
        float start;
        float expected;
    } cases[] = {{1, 10, 8}, {0.25f, 10, 9.5f}, {1, 1.5f, 0}, {1, 20, 20}, {0.25f, 25, 25}};
    // At normal speed 10 loses 2 and ends at 8; at a quarter speed it loses 0.5 and ends at 9.5.
    // From 1.5 the loss would pass zero, so it stops there. At 20 and above nothing is lost at any
    // speed.
    for (const auto& c : cases) {
        engine::Time::timeScale = c.timeScale;
        core->fireScore_ = c.start;
        // Sixty small steps add up some rounding, hence the tolerance in the check instead of an
        // exact value.
        for (int frame = 0; frame < 60; ++frame) Frame();
        EXPECT_NEAR(core->FireScore(), c.expected, 1e-4f) << c.start << " at time scale " << c.timeScale;
    }
    engine::Time::timeScale = 1;
}

TEST_F(CoreControllerTest, LevelIndicesAndRanksAreKeptForTheNextBuild) {
    core->SetLevelIdx(4);
    core->NextLevel();
    EXPECT_EQ(core->LevelIdx(), 5);
    core->StartNextLevel();
    EXPECT_EQ(core->LevelIdx(), 6);
    EXPECT_EQ(State(), &core->GS_WARMUP);

    const game::EaterRank rank{300, 14};
    // The fixture's table has only two rows, so the reach of 14 must come from the row passed in.
    // The rank and the visual rank are kept apart, here 2 and 1.
    core->SetRank(2, &rank, 1);
    EXPECT_EQ(core->RankIdx(), 2);
    EXPECT_FLOAT_EQ(core->RankDef().maxTongueLenght, 14);
    EXPECT_EQ(core->VisualRankIdx(), 1);
    core->SetRank(9, nullptr, 0);  // beyond the table: no reach
    EXPECT_FLOAT_EQ(core->RankDef().maxTongueLenght, 0);
}

TEST_F(CoreControllerTest, CompletionCountsTheZonesPassedAgainstTheMiddleZonesOfTheDefinition) {
    core->currentLevelDef_ = &level;  // zoneCount 5
    // Five zones leave three that count, as the first and last are set aside. Zone 3 gives 3 / 3
    // and zone 1 gives 1 / 3.
    core->currentZoneIdx_ = 3;
    EXPECT_FLOAT_EQ(core->CompletionRatio(), 1.0f);
    core->currentZoneIdx_ = 1;
    EXPECT_FLOAT_EQ(core->CompletionRatio(), 1.0f / 3.0f);
}

TEST_F(CoreControllerTest, CompletionStaysWithinTheWholeLevelForShortLevels) {
    const struct {
        int32_t zoneCount;
        int32_t zoneIdx;
        float ratio;
    } cases[] = {
        {3, 1, 1.0f},  // one counted zone
        {3, 2, 1.0f},  // the closing zones passed as well: still the whole level
        {2, 0, 0.0f},  // no counted zone at all
        {2, 1, 1.0f},
        {1, 2, 1.0f},
        {0, 0, 0.0f},
    };
    core->currentLevelDef_ = &level;
    // Three zones leave one that counts, so zone 2 would give 2 / 1 and is held at 1. With two
    // zones or fewer there is nothing to divide by: zone 0 gives 0 and a later zone gives 1.
    for (const auto& c : cases) {
        SCOPED_TRACE("zoneCount " + std::to_string(c.zoneCount) + ", zone " + std::to_string(c.zoneIdx));
        level.zoneCount = c.zoneCount;
        core->currentZoneIdx_ = c.zoneIdx;
        EXPECT_FLOAT_EQ(core->CompletionRatio(), c.ratio);
    }
}

TEST_F(CoreControllerTest, TestingAnObstacleRebuildsTheLevelWithItAndThenForgetsIt) {
    game::ObstacleDef obstacle;
    obstacle.Test();
    // The scripted core notes the forced obstacle inside CreateLevel, so the last entry shows what
    // the build saw. By the time Test returns the core has dropped it, and a later build is not
    // affected.
    EXPECT_EQ(core->forcedObstacleAtBuild.back(), &obstacle);
    EXPECT_EQ(State(), &core->GS_STARTED);
    EXPECT_FALSE(core->ForceObstacle());
}

TEST_F(CoreControllerTest, EachWarmUpIsLogged) {
    engine::LogCapture capture;
    core->SetLevelIdx(7);
    core->Warmup();
    EXPECT_TRUE(capture.Contains("Warm-up of level index 7"));
}

}  // namespace
