// Heap allocations per frame of the shipped game scene played by the autoplay bot and drawn in an
// off-screen window: 1 200 frames from a first launch, counted from the first level start. The
// counters are those of game_allocations; the GL driver's own C allocations are not counted.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "tests/support/OffscreenWindow.h"
#include "tests/support/ShippedGamePlay.h"

namespace {

constexpr int kFrames = 1200;

void BM_AllocationsPerFrameDrawn(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    const auto dataDir = std::filesystem::temp_directory_path() / "gobbler_bench_render_allocations";
    play_test::AllocationTally tally;
    for (auto _ : state) {
        play_test::ShippedGamePlay play(dataDir);
        play_test::OffscreenWindow window(play.world);
        if (!window.ok()) {
            state.SkipWithError(window.error.c_str());
            break;
        }
        for (int frame = 0; frame < kFrames; ++frame) tally.Add(play, play.Step([&] { window.Swap(); }));
    }
    std::filesystem::remove_all(dataDir);
    state.counters["allocs_per_frame"] = tally.perFrame();
    state.counters["steady_per_frame"] = tally.steadyPerFrame();
    state.counters["steady_frames"] = tally.steadyFrames;
}
BENCHMARK(BM_AllocationsPerFrameDrawn)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
