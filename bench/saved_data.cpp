// One save of a well-played record (20 skins, 20 weapons) on this machine's disk. BM_SaveRecord is
// what the main thread pays: the text, handed to the background writer. BM_SaveRecordToDisk waits
// for the writer too: the temporary file reaching the disk, the rename that replaces the old file
// and the sync of the folder, all the main thread held when saves were written in place. "Time"
// is wall time, "CPU" the main thread's own work. BM_SerializeRecord is the text alone.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/reflect/JsonFieldWriter.h"
#include "game/meta/SavedDataController.h"

namespace {

using game::SavedDataTUType;

game::SavedData MakeRecord() {
    game::SavedData record;
    record.inventory.SetCount(SavedDataTUType::CURRENCY, 123456);
    record.inventory.SetCount(SavedDataTUType::BEST_SCORE_DEFAULT, 98765);
    record.inventory.SetCount(SavedDataTUType::LEVEL_IDX, 250);
    for (int i = 0; i < 20; ++i) {
        record.skinsData.push_back({"Skin" + std::to_string(i), i % 2 == 0, 40 * i, i % 5, i % 3});
        record.weaponsData.push_back({"Weapon" + std::to_string(i), i % 3 == 0});
    }
    record.currentSkin = "Skin4";
    record.currentWeapon = "Weapon3";
    record.abCohort = "NewEnviro_TreeEnding";
    return record;
}

void SaveInAFolder(benchmark::State& state, bool waitForTheDisk) {
    engine::Log::SetQuiet(true);
    // Where /tmp lives in memory, point TMPDIR at a folder on the disk to measure the disk.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("gobbler-bench-saved-data-" + std::to_string(getpid()));
    engine::Application::SetPersistentDataPath(folder.string());
    {
        engine::World world;
        auto* controller = world.CreateGameObject("SavedData")->AddComponent<game::SavedDataController>();
        controller->dataPath = "save.json";
        controller->SetSavedData(MakeRecord());
        for (auto _ : state) {
            controller->SaveData();
            if (waitForTheDisk) toolkit::PersitantDataUtils::FlushSaves();
        }
        toolkit::PersitantDataUtils::FlushSaves();
        state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(folder / "save.json"));
    }
    std::filesystem::remove_all(folder);
}
void BM_SaveRecord(benchmark::State& state) { SaveInAFolder(state, false); }
BENCHMARK(BM_SaveRecord)->Unit(benchmark::kMicrosecond);

void BM_SaveRecordToDisk(benchmark::State& state) { SaveInAFolder(state, true); }
BENCHMARK(BM_SaveRecordToDisk)->Unit(benchmark::kMicrosecond);

void BM_SerializeRecord(benchmark::State& state) {
    game::SavedData record = MakeRecord();
    for (auto _ : state) {
        engine::JsonFieldWriter writer;
        record.Visit(writer);
        benchmark::DoNotOptimize(writer.result().dump());
    }
}
BENCHMARK(BM_SerializeRecord)->Unit(benchmark::kMicrosecond);

}  // namespace
