// One frame of play in the busiest level of the creature fixtures: eleven zones of turning rings
// and sliding rows, about 150 eatables, aligned specials everywhere. Every measured frame holds
// exactly one physics step, the rails' moves, every zone's aligned check, the creature and its
// tongue, and the camera rig.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/platform/InputScript.h"
#include "engine/render/Camera.h"
#include "game/bot/EatableTracker.h"
#include "game/core/CoreController.h"
#include "game/core/InputController.h"
#include "game/creature/Eatable.h"
#include "game/target/WeaponDef.h"
#include "toolkit/pooling/PoolsManager.h"

namespace {

using namespace engine;

std::string FixtureRoot() {
    return (std::filesystem::path(__FILE__).parent_path().parent_path() / "tests/fixtures/creature").string();
}

struct Scene {
    World world;
    InputScript finger;
    game::EaterRank rank{100, 10};
    game::CoreController* core = nullptr;
    bool wakeAll = false;

    // `zoneCount`: the middle zones of the level (the fixture's own is 11).
    explicit Scene(bool wakeAllZones, int zoneCount = 11) : wakeAll(wakeAllZones) {
        Log::SetQuiet(true);
        Input::Reset();
        AssetDatabase& db = AssetDatabase::Get();
        db.SetRoot(FixtureRoot());
        toolkit::PoolsManager::Create(world);

        GameObject* rig = world.CreateGameObject("Rig");
        auto* cam = rig->AddComponent<game::CamController>();
        cam->cam = world.CreateGameObject("Camera", &rig->transform())->AddComponent<Camera>();
        cam->smoothTime = {0.3f, 0.3f, 0.3f};
        cam->maxSpeed = {50, 50, 50};
        cam->nearCullingLayerName = "Default";

        GameObject* coreObject = world.CreateGameObject("Core");
        coreObject->SetActive(false);
        core = coreObject->AddComponent<game::CoreController>();
        core->coreDef = db.Load<game::CoreDef>("defs/BusyCore");
        core->coreDef->levels.front()->zoneCount = zoneCount;
        core->instanceCont = &world.CreateGameObject("Instances")->transform();
        core->bgCont = &world.CreateGameObject("Background")->transform();
        core->camController = cam;
        core->SetEaterPrefab(db.Load<game::Eater>("eaters/Gobbler"));
        core->SetWeapon(db.Load<game::WeaponDef>("weapons/Fork"));
        core->SetRank(0, &rank, 0);
        // Fire mode for ever: bad items burst instead of ending the game, so play goes on.
        core->SetForceFireModeReady(true);
        coreObject->SetActive(true);
        world.CreateGameObject("Input")->AddComponent<game::InputController>()->core = core;
        Restart();
    }

    // The same seed every time: the same level, so every run measures the same work. With
    // `wakeAll` every zone gets its physics at once, not only those within the tongue's reach.
    void Restart() {
        core->SeedLevels(7);
        core->Warmup();
        if (wakeAll) {
            for (const auto& zone : core->CurrentLevel()->zones) zone->Activate();
        }
        core->Go();
        Frame();
    }
    // A frame as long as one physics step at the time scale in force.
    void Frame() { world.Tick(Time::fixedDeltaTime / Time::timeScale); }

    // Shot after shot: a tap in fire mode runs out to the full reach and comes back by itself.
    void Play() {
        if (core->CurrentEater()->Idle()) finger.Press();
        Frame();
        finger.Release();
    }

    int AwakeEatables() const {
        int awake = 0;
        for (auto* e : core->instanceCont->gameObject().GetComponentsInChildren<game::Eatable>()) {
            if (e->Body) ++awake;
        }
        return awake;
    }
};

// The eatables a figure covers, and the time per eatable.
void ReportPerEatable(benchmark::State& state, int eatables) {
    state.counters["eatables"] = eatables;
    state.counters["ns per eatable"] = benchmark::Counter(static_cast<double>(state.iterations()) * eatables,
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_GameUpdateShots(benchmark::State& state) {
    Scene scene(state.range(0) != 0);
    int frames = 0;
    const int awake = scene.AwakeEatables();
    for (auto _ : state) {
        scene.Play();
        // A new copy of the level before this one is eaten up.
        if (++frames % 300 == 0) {
            state.PauseTiming();
            scene.Restart();
            state.ResumeTiming();
        }
    }
    state.counters["zones"] = static_cast<double>(scene.core->CurrentLevel()->zones.size());
    state.counters["awake eatables"] = awake;
}
// 0: the zones within reach are awake, as in play; 1: every zone of the level is.
BENCHMARK(BM_GameUpdateShots)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The same level with the creature waiting: rails, physics and the aligned checks alone.
void BM_GameUpdateIdle(benchmark::State& state) {
    Scene scene(state.range(0) != 0);
    for (auto _ : state) scene.Frame();
    ReportPerEatable(state, scene.AwakeEatables());
}
BENCHMARK(BM_GameUpdateIdle)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Growth: the idle frame with every zone awake, against the number of zones (and so of eatables).
void BM_GameUpdateIdleGrowth(benchmark::State& state) {
    Scene scene(true, static_cast<int>(state.range(0)));
    for (auto _ : state) scene.Frame();
    ReportPerEatable(state, scene.AwakeEatables());
}
BENCHMARK(BM_GameUpdateIdleGrowth)->Arg(2)->Arg(5)->Arg(11)->Arg(22)->Arg(44)->Unit(benchmark::kMicrosecond);

// The autoplay bot's watch over the same level, every zone awake, once a frame: its cost per
// eatable beside the idle frame's.
void BM_BotTrackerUpdate(benchmark::State& state) {
    Scene scene(true);
    game::EatableTracker tracker;
    for (auto _ : state) {
        state.PauseTiming();
        scene.Frame();
        state.ResumeTiming();
        tracker.Update(scene.core->CurrentLevel().get());
    }
    ReportPerEatable(state, static_cast<int>(tracker.Items().size()));
}
BENCHMARK(BM_BotTrackerUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace
