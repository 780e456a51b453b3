// The shipped game drawn off-screen, as a phone draws it, from a first launch: what the process
// holds in memory and how long the window takes to show its first frame.
//   BM_DrawnBotMemory       the bot plays; peak resident memory after 600, 3 600 and 36 000
//                           frames (goal: under 250 MB at each, at most 5 % more at 36 000 than
//                           at 3 600). A build that leaks is stopped at 3 GB, the frame it got to
//                           is reported.
//   BM_IdleMainMenuMemory   nobody touches the screen: 3 600 frames of the main menu.
//   BM_StartUpToFirstFrame  loading the scene, opening the window, building the programs and
//                           drawing the first frame, assets cold.
// With Mesa's software driver the driver's copies of textures and buffers live in this process,
// so resident memory counts them too.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <malloc.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/gl/GlRenderer.h"
#include "engine/math/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/platform/Screen.h"
#include "engine/platform/sdl/Frontend.h"

namespace {

using namespace engine;

constexpr double kCeilingMb = 3000;

// Peak resident memory since the last ResetPeak, in MB.
double PeakMb() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            double kb = 0;
            status >> kb;
            return kb / 1024.0;
        }
    }
    return 0;
}

// Each benchmark measures its own peak, not the one a benchmark before it reached: what the one
// before freed goes back to the system first. Run alone (--benchmark_filter) for the cleanest figure.
void ResetPeak() {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

// Counts drawn frames (it draws after the renderer) and notes the peak at the frames asked for.
class MemoryProbe : public WorldSystem {
public:
    int order() const override { return gl::GlRenderer::kOrder + 1; }
    void OnDraw(World&) override {
        ++frames;
        if (next < checkpoints.size() && frames == checkpoints[next]) peaks[next++] = PeakMb();
        if (frames == 1 && firstFrame) {
            glFinish();
            firstFrame();
        }
        if (PeakMb() > kCeilingMb) Application::Quit();
    }

    std::vector<int64_t> checkpoints;
    std::vector<double> peaks;
    size_t next = 0;
    int64_t frames = 0;
    std::function<void()> firstFrame;
};

// A first launch of the shipped scene with its own empty data folder, seeded like `--seed 1`.
struct Launch {
    std::filesystem::path dataDir = std::filesystem::temp_directory_path() / "gobbler_bench_drawn_memory";

    explicit Launch(bool autoplay) {
        Log::SetQuiet(true);
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        Application::ResetForTests();
        Application::SetPersistentDataPath(dataDir.string());
        Input::Reset();
        LaunchOptions::seed = 1;
        LaunchOptions::autoplay = autoplay;
        LaunchOptions::headless = false;
        Random::InitState(1);
        AssetDatabase::Get().Clear();
        AssetDatabase::Get().SetRoot(GOBBLER_ASSETS_DIR);
    }
    ~Launch() { std::filesystem::remove_all(dataDir); }

    static frontend::WindowOptions Offscreen(int64_t frames) {
        frontend::WindowOptions options;
        options.offscreen = true;
        options.frames = frames;
        options.fixedDelta = 1.0f / 60.0f;
        return options;
    }
};

void PlayAndProbe(benchmark::State& state, bool autoplay, std::vector<int64_t> checkpoints) {
    for (auto _ : state) {
        ResetPeak();
        Launch launch(autoplay);
        World world;
        AssetDatabase::Get().LoadScene("scenes/Game", world);
        auto& probe = world.System<MemoryProbe>();
        probe.checkpoints = checkpoints;
        probe.peaks.assign(checkpoints.size(), 0);
        if (frontend::Run(world, Launch::Offscreen(checkpoints.back())) != 0) state.SkipWithError("no off-screen window");
        for (size_t i = 0; i < checkpoints.size(); ++i) {
            state.counters["peak_MB_" + std::to_string(checkpoints[i])] = probe.peaks[i];
        }
        if (probe.frames < checkpoints.back()) state.counters["stopped_at_3GB_frame"] = static_cast<double>(probe.frames);
        if (checkpoints.size() > 1 && probe.peaks[checkpoints.size() - 2] > 0) {
            state.counters["growth_pct_last"] = 100.0 * (probe.peaks.back() / probe.peaks[checkpoints.size() - 2] - 1.0);
        }
    }
}

void BM_DrawnBotMemory(benchmark::State& state) { PlayAndProbe(state, true, {600, 3600, 36000}); }
BENCHMARK(BM_DrawnBotMemory)->Unit(benchmark::kSecond)->Iterations(1);

void BM_IdleMainMenuMemory(benchmark::State& state) { PlayAndProbe(state, false, {600, 3600}); }
BENCHMARK(BM_IdleMainMenuMemory)->Unit(benchmark::kSecond)->Iterations(1);

void BM_StartUpToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        double firstFrameMs = 0;
        Launch launch(false);
        World world;
        AssetDatabase::Get().LoadScene("scenes/Game", world);
        auto& probe = world.System<MemoryProbe>();
        probe.firstFrame = [&] {
            firstFrameMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
        };
        if (frontend::Run(world, Launch::Offscreen(1)) != 0) state.SkipWithError("no off-screen window");
        state.SetIterationTime(firstFrameMs / 1000.0);
    }
}
BENCHMARK(BM_StartUpToFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(7);

}  // namespace
