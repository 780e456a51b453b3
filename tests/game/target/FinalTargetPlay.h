/*
 * Provides a fixture that plays a small level through simulated finger input up to its final
 * target, so that tests can start from there. SetUp wires the core controller from fixture assets
 * and turns its callbacks into a list of text events. PlayUpToTheTarget then builds the level,
 * shoots once and waits for the closing zone. Time moves through Frame, which also watches the
 * creature's throw counter and notes when throws leave.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/platform/InputScript.h"
#include "game/core/CoreController.h"
#include "game/core/InputController.h"
#include "game/core/ZonePoolDef.h"
#include "game/creature/Eater.h"
#include "game/creature/Tongue.h"
#include "game/target/ThrowTarget.h"
#include "game/target/WeaponDef.h"
#include "toolkit/haptics/VibrationManager.h"
#include "toolkit/pooling/PoolsManager.h"

namespace targettest {

// A whole level of tests/fixtures/target/play, played with the finger: the start platform, a zone
// of four snacks in a row, and the closing zone a test chooses (a chest, a chest behind a final
// wall, or the tree). Emptying the snacks grants four throws, one every 0.5 s.
class FinalTargetPlay : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        engine::Input::Reset();
        // This value is static and would otherwise carry over from a previous test.
        toolkit::VibrationManager::lastVibrationFrameTime = -1;
        db.SetRoot(std::string(GOBBLER_FIXTURES_DIR) + "/target");
        db.Clear();
        toolkit::PoolsManager::Create(world);

        engine::GameObject* coreObject = world.CreateGameObject("Core");
        // Kept inactive until definitions, containers, prefab, weapon and rank are set, so the
        // controller starts fully configured.
        coreObject->SetActive(false);
        core = coreObject->AddComponent<game::CoreController>();
        coreDef = db.Load<game::CoreDef>("play/defs/Core");
        core->coreDef = coreDef;
        core->instanceCont = &world.CreateGameObject("Instances")->transform();
        core->bgCont = &world.CreateGameObject("Background")->transform();
        core->SetEaterPrefab(db.Load<game::Eater>("play/eaters/Gobbler"));
        core->SetWeapon(db.Load<game::WeaponDef>("play/weapons/Fork"));
        rank.maxTongueLenght = 10;
        // The rank is passed by address, which is why it is a member and not a local of SetUp.
        core->SetRank(0, &rank, 0);
        coreObject->SetActive(true);
        world.CreateGameObject("Input")->AddComponent<game::InputController>()->core = core;

        core->onPerfectFinish.AddListener([this](int32_t points, int32_t count) {
            Note("perfect finish " + std::to_string(points) + " x" + std::to_string(count));
        });
        core->onEatCurrency.AddListener([this](int32_t, engine::Transform*, bool) { Note("coin"); });
        core->onGameEnded.AddListener([this] { Note("level ended"); });
        // A fatal failure in SetUp keeps the test body from running on half-loaded assets.
        ASSERT_TRUE(db.errors().empty()) << db.errors().front();
    }
    void TearDown() override {
        engine::Input::Reset();
        db.Clear();
    }

    // Builds and starts the level closing on `closingPool`, then eats the snacks with one shot and
    // waits for the creature to land before the final target.
    void PlayUpToTheTarget(std::string_view closingPool) {
        // Has to be set before Warmup and Go so that the level closes on the chosen zone. The
        // assertions below leave just this helper when they fail, so a caller that must not
        // continue should check HasFatalFailure.
        coreDef->lastZonesListPool = {db.Load<game::ZonePoolDef>(closingPool)};
        core->Warmup();
        core->Go();
        Frame();
        Press();
        // The finger is held until the tongue is fully out, and letting go after that is what
        // completes the shot.
        ASSERT_TRUE(FramesUntil([this] { return tongue().Length() >= tongue().maxLen; }));
        Release();
        ASSERT_TRUE(FramesUntil([this] { return core->CurrentZoneIdx() == 1 && eater().Idle(); }));
        ASSERT_EQ(core->MaxToEat(), 4);
        ASSERT_TRUE(target());
        // Drops what was noted on the way, so tests see events from the final target onwards.
        events.clear();
    }

    void Frame() {
        world.Tick(kFrame);
        if (!core->CurrentEater()) return;
        const int32_t left = eater().RemainingToThrow;
        // One entry is added per throw used since the last frame: going from 4 to 2 adds the same
        // time twice. When the counter rises, as when throws are granted, the loop does nothing
        // and the new value becomes the baseline.
        for (int32_t i = left; i < throwsLeft; ++i) throwTimes.push_back(engine::Time::time);
        throwsLeft = left;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    template <class Done>
    bool FramesUntil(Done done, int maxFrames = 900) {
        // The condition is tested before each frame, so one that already holds costs no time. The
        // default limit of 900 frames is 15 s of game time, and the condition is evaluated once
        // more for the result, so it should have no side effects.
        for (int i = 0; i < maxFrames && !done(); ++i) Frame();
        return done();
    }
    void Press() {
        // Input is followed by a frame so that the game has reacted by the time the call returns.
        finger.Press();
        Frame();
    }
    void Release() {
        finger.Release();
        Frame();
    }
    void Note(const std::string& what) { events.push_back(what); }
    bool LevelEnded() const { return core->CurrentState() == &core->GS_LEVEL_ENDED; }

    // The accessors from here on dereference the current creature or level without checking, so
    // they need a level that has been built; Frame checks for the creature first.
    game::Eater& eater() const { return *core->CurrentEater(); }
    game::Tongue& tongue() const { return *core->CurrentEater()->tongue; }
    game::Zone& finalZone() const { return *core->CurrentLevel()->zones.back(); }
    game::ThrowTarget* target() const { return finalZone().throwTarget.get(); }

    engine::AssetDatabase& db = engine::AssetDatabase::Get();
    engine::World world;
    engine::InputScript finger;
    game::EaterRank rank;
    game::CoreDef* coreDef = nullptr;
    game::CoreController* core = nullptr;
    std::vector<std::string> events;
    std::vector<float> throwTimes;  // game time of the frame each throw left in
    int32_t throwsLeft = 0;
};

}  // namespace targettest
