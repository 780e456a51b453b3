// Heap allocations per frame of the shipped game scene played by the autoplay bot and drawn in an
// off-screen window: 1 200 frames from a first launch, counted from the first level start. The
// counters are those of game_allocations; the GL driver's own C allocations are not counted.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "engine/gl/GlRenderer.h"
#include "engine/platform/Screen.h"
#include "engine/platform/sdl/SdlWindow.h"
#include "tests/support/ShippedGamePlay.h"

namespace {

constexpr int kFrames = 1200;

void BM_AllocationsPerFrameDrawn(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError("no SDL video");
        return;
    }
    std::string error;
    auto window = engine::frontend::SdlWindow::Open("bench", 540, 960, true, false, error);
    if (!window) {
        state.SkipWithError(error.c_str());
        SDL_Quit();
        return;
    }
    engine::Screen::SetResolution(540, 960);
    const auto dataDir = std::filesystem::temp_directory_path() / "gobbler_bench_render_allocations";
    play_test::AllocationTally tally;
    for (auto _ : state) {
        play_test::ShippedGamePlay play(dataDir);
        auto& renderer = play.world.System<engine::gl::GlRenderer>();
        if (!renderer.Initialise(window->gles(), error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        for (int frame = 0; frame < kFrames; ++frame) {
            tally.Add(play, play.Step([&] { window->Swap(); }));
        }
        renderer.Release();
    }
    window.reset();
    SDL_Quit();
    std::filesystem::remove_all(dataDir);
    state.counters["allocs_per_frame"] = tally.perFrame();
    state.counters["steady_per_frame"] = tally.steadyPerFrame();
    state.counters["steady_frames"] = tally.steadyFrames;
}
BENCHMARK(BM_AllocationsPerFrameDrawn)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
