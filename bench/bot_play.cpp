// The shipped game scene played headless by the autoplay bot: 10 000 frames of 1/60 s from a first
// launch, simulation only (no window, no sound). Reports frames per second of one core and the
// process's peak memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/bot/AutoplayBot.h"

namespace {

constexpr int kFrames = 10000;

double PeakMemoryMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void BM_BotPlaysTenThousandFrames(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    engine::LaunchOptions::autoplay = true;
    engine::LaunchOptions::headless = true;
    engine::AssetDatabase& db = engine::AssetDatabase::Get();
    db.SetRoot(GOBBLER_ASSETS_DIR);
    const std::filesystem::path dataDir = std::filesystem::temp_directory_path() / "gobbler_bench_bot_play";
    int levelsWon = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        engine::Application::SetPersistentDataPath(dataDir.string());
        engine::Input::Reset();
        state.ResumeTiming();
        {
            engine::World world;
            db.LoadScene("scenes/Game", world);
            for (int frame = 0; frame < kFrames; ++frame) world.Tick(1.0f / 60.0f);
            if (auto* bot = world.FindObjectOfType<game::AutoplayBot>()) levelsWon = bot->levelsWon;
        }
    }
    std::filesystem::remove_all(dataDir);
    state.counters["frames_per_s"] =
        benchmark::Counter(static_cast<double>(kFrames) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["peak_MB"] = PeakMemoryMb();
    state.counters["levels_won"] = levelsWon;
}
BENCHMARK(BM_BotPlaysTenThousandFrames)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
