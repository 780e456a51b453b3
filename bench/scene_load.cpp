// Start-up cost of the shipped game scene: reading every asset it needs into a cold asset database
// and building its objects, in time and in heap allocations.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "tests/support/AllocationCounter.h"

namespace {

using namespace engine;

void BM_LoadGameScene(benchmark::State& state) {
    Log::SetQuiet(true);
    const auto data = std::filesystem::temp_directory_path() / "gobbler-bench-scene-load";
    std::filesystem::create_directories(data);
    Application::SetPersistentDataPath(data.string());
    AssetDatabase& db = AssetDatabase::Get();
    uint64_t counted = 0;
    for (auto _ : state) {
        state.PauseTiming();
        db.Clear();
        state.ResumeTiming();
        {
            const alloc_count::Scope allocations;
            World world;
            benchmark::DoNotOptimize(db.LoadScene("scenes/Game", world));
            counted += allocations.count();
            state.PauseTiming();  // tearing the world down is not start-up
        }
        state.ResumeTiming();
    }
    state.counters["allocations"] = benchmark::Counter(static_cast<double>(counted) / state.iterations());
    db.Clear();
}
BENCHMARK(BM_LoadGameScene)->Unit(benchmark::kMillisecond);

}  // namespace
