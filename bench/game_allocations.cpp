// Heap allocations per frame of the shipped game scene played headless by the autoplay bot:
// 3 600 frames (a minute of play) from a first launch, counted from the first level start.
//   allocs_per_frame   every frame after the first level start
//   steady_per_frame   frames without a level warm-up, a menu change or a log line
//   steady_frames      how many such frames there were
#include <benchmark/benchmark.h>

#include <filesystem>

#include "tests/support/ShippedGamePlay.h"

namespace {

constexpr int kFrames = 3600;

void BM_AllocationsPerFrameHeadless(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    const auto dataDir = std::filesystem::temp_directory_path() / "gobbler_bench_game_allocations";
    play_test::AllocationTally tally;
    for (auto _ : state) {
        play_test::ShippedGamePlay play(dataDir);
        for (int frame = 0; frame < kFrames; ++frame) {
            tally.Add(play, play.Step());
        }
    }
    std::filesystem::remove_all(dataDir);
    state.counters["allocs_per_frame"] = tally.perFrame();
    state.counters["steady_per_frame"] = tally.steadyPerFrame();
    state.counters["steady_frames"] = tally.steadyFrames;
}
BENCHMARK(BM_AllocationsPerFrameHeadless)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
