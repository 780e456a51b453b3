// Start-up cost of the shipped game scene: reading every asset it needs into a cold asset database
// and building its objects, in time and in heap allocations (counted by this program's own
// operator new).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"

namespace {

std::atomic<uint64_t> allocations{0};

}  // namespace

// Kept out of line: inlined into their callers, gcc pairs malloc and free with new and delete and warns.
[[gnu::noinline]] void* operator new(size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](size_t size) { return operator new(size); }
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { operator delete(p); }
void operator delete[](void* p, size_t) noexcept { operator delete(p); }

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
        const uint64_t before = allocations.load();
        {
            World world;
            benchmark::DoNotOptimize(db.LoadScene("scenes/Game", world));
            counted += allocations.load() - before;
            state.PauseTiming();  // tearing the world down is not start-up
        }
        state.ResumeTiming();
    }
    state.counters["allocations"] = benchmark::Counter(static_cast<double>(counted) / state.iterations());
    db.Clear();
}
BENCHMARK(BM_LoadGameScene)->Unit(benchmark::kMillisecond);

}  // namespace
