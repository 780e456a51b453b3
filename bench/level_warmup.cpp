// A full warm-up (clean-up, then building the level) of the twelve-zone fixture level with about
// 150 eatables: with warm pools, with cold pools, and without a pool manager at all.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/core/CoreController.h"
#include "game/creature/Eatable.h"
#include "tests/game/level/ZoneStateProbe.h"  // the fixture zones carry it
#include "toolkit/pooling/PoolsManager.h"

namespace {

using namespace engine;

constexpr int kLongLevel = 3;

std::string FixtureRoot() {
    return (std::filesystem::path(__FILE__).parent_path().parent_path() / "tests/fixtures/level").string();
}

// A scene with the controller of the level fixtures and, if asked, a pool manager.
struct Scene {
    World world;
    toolkit::PoolsManager* pools = nullptr;
    game::CoreController* core = nullptr;

    explicit Scene(bool pooled) {
        Log::SetQuiet(true);
        AssetDatabase& db = AssetDatabase::Get();
        db.SetRoot(FixtureRoot());
        if (pooled) {
            pools = toolkit::PoolsManager::Create(world);
        }
        GameObject* coreObject = world.CreateGameObject("Core");
        coreObject->SetActive(false);
        core = coreObject->AddComponent<game::CoreController>();
        core->coreDef.Reset(db.Load<game::CoreDef>("defs/CoreDef"));
        core->instanceCont.Reset(&world.CreateGameObject("Instances")->transform());
        core->bgCont.Reset(&world.CreateGameObject("Background")->transform());
        core->SetLevelIdx(kLongLevel);
        const game::EaterRank firstRank{.maxTongueLenght = 10};  // a first-rank tongue: the first zones wake up
        core->SetRank(0, &firstRank, 0);
        coreObject->SetActive(true);
    }

    // The same seed every time: the same level, so every run measures the same work.
    void Warmup() {
        core->SeedLevels(42);
        core->Warmup();
    }
    // The frame after a warm-up: starts, and destruction of what was not pooled.
    void NextFrame() { world.Tick(1 / 60.0f); }

    int EatableCount() const {
        return static_cast<int>(core->instanceCont->gameObject().GetComponentsInChildren<game::Eatable>(true).size());
    }
};

void Report(benchmark::State& state, const Scene& scene) {
    state.counters["zones"] = static_cast<double>(scene.core->CurrentLevel()->zones.size());
    state.counters["eatables"] = scene.EatableCount();
}

// Every object of the level comes back from its pool.
void BM_WarmupWarmPools(benchmark::State& state) {
    Scene scene(true);
    scene.Warmup();
    scene.NextFrame();
    for (auto _ : state) {
        scene.Warmup();
        state.PauseTiming();
        scene.NextFrame();
        state.ResumeTiming();
    }
    Report(state, scene);
}
BENCHMARK(BM_WarmupWarmPools)->Unit(benchmark::kMicrosecond);

// The first warm-up of a run: the pools are empty and every object is cloned.
void BM_WarmupColdPools(benchmark::State& state) {
    Scene scene(true);
    for (auto _ : state) {
        state.PauseTiming();
        scene.pools->Clear();
        scene.NextFrame();
        state.ResumeTiming();
        scene.Warmup();
    }
    Report(state, scene);
}
BENCHMARK(BM_WarmupColdPools)->Unit(benchmark::kMicrosecond);

// No pool manager: every warm-up clones everything and the clean-up destroys the previous level
// (the destruction itself runs at the end of the frame, counted here too).
void BM_WarmupWithoutPools(benchmark::State& state) {
    Scene scene(false);
    scene.Warmup();
    scene.NextFrame();
    for (auto _ : state) {
        scene.Warmup();
        scene.NextFrame();
    }
    Report(state, scene);
}
BENCHMARK(BM_WarmupWithoutPools)->Unit(benchmark::kMicrosecond);

}  // namespace
