// The shipped game scene played headless by the autoplay bot, simulation only (no window, no
// sound): 10 000 frames of 1/60 s from a first launch (frames per second of one core and the
// process's peak memory), and the frame's cost at later levels.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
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
#include "game/core/CoreController.h"
#include "game/creature/Eatable.h"
#include "tests/support/ShippedGamePlay.h"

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

namespace {

// One simulated frame while the bot plays a level of the shipped game, from level N's start: the
// mean over the frames of the first 30 s of play in which the game is running (menus left out).
void BM_SimulationFrameAtLevel(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    const auto dataDir = std::filesystem::temp_directory_path() / "gobbler_bench_level_frame";
    double playSeconds = 0;
    int playFrames = 0;
    int eatables = 0;
    for (auto _ : state) {
        play_test::ShippedGamePlay play(dataDir, static_cast<int>(state.range(0)));
        auto* core = play.world.FindObjectOfType<game::CoreController>();
        for (int frame = 0; frame < 60 * 60 && core->CurrentState() != &core->GS_STARTED; ++frame) play.Step();
        eatables = static_cast<int>(core->instanceCont->gameObject().GetComponentsInChildren<game::Eatable>().size());
        for (int frame = 0; frame < 30 * 60; ++frame) {
            const bool playing = core->CurrentState() == &core->GS_STARTED;
            const auto start = std::chrono::steady_clock::now();
            play.world.Tick(1.0f / 60.0f);
            if (!playing) continue;
            playSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            ++playFrames;
        }
    }
    std::filesystem::remove_all(dataDir);
    state.counters["us_per_frame"] = playFrames ? playSeconds * 1e6 / playFrames : 0;
    state.counters["play_frames"] = playFrames;
    state.counters["eatables"] = eatables;
}
BENCHMARK(BM_SimulationFrameAtLevel)->Arg(1)->Arg(10)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
