#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <regex>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/reflect/JsonFieldReader.h"
#include "game/meta/SavedData.h"
#include "game/meta/SavedDataTUType.h"
#include "tests/process/GameProcess.h"
#include "toolkit/persistence/PersitantDataUtils.h"

namespace processtest {
namespace {

namespace fs = std::filesystem;
using game::SavedDataTUType;

// How far a record had come: the levels completed and the coins owned. In a bot run both only
// grow, so a later save never holds less.
struct Progress {
    int64_t levels = 0;
    int64_t coins = 0;
};

Progress Max(Progress a, Progress b) { return {std::max(a.levels, b.levels), std::max(a.coins, b.coins)}; }

Progress Of(const game::SavedData& record) {
    return {record.inventory.GetCount(SavedDataTUType::LEVEL_IDX), record.inventory.GetCount(SavedDataTUType::CURRENCY)};
}

// What the bot's last "level N started" line says was saved before it.
Progress LastStart(const std::string& output, Progress known) {
    static const std::regex started(R"(Bot: level (\d+) started, score \d+, coins (\d+))");
    std::ifstream in(output);
    std::string line;
    std::smatch match;
    while (std::getline(in, line)) {
        if (std::regex_search(line, match, started)) known = Max(known, {std::stoll(match[1]) - 1, std::stoll(match[2])});
    }
    return known;
}

// The record the file holds while the game runs, read without touching the file (the game's
// loader would move a damaged one aside). A save replaces the file in one step, so whatever is
// there is a completed save.
std::optional<Progress> Peek(const fs::path& file) {
    const nlohmann::json document = nlohmann::json::parse(platform_test::ReadFile(file), nullptr, false);
    if (!document.is_object()) return std::nullopt;
    game::SavedData record;
    engine::JsonFieldReader reader(document, "", [](const std::string&, const std::string&) {});
    record.Visit(reader);
    return Of(record);
}

bool HasLeftoverTemporary(const fs::path& folder) {
    std::error_code noFolderYet;
    for (const auto& entry : fs::directory_iterator(folder, noFolderYet)) {
        if (entry.path().filename().string().find(".tmp-") != std::string::npos) return true;
    }
    return false;
}

// kill -9 at random moments of a bot run that keeps saving (coins during a level, the record at
// every level end): the record on disk must always be whole and never behind a save that ended,
// as seen in the file during the run or told by the bot's last level start.
TEST(KillDuringSavesTest, AKilledGameLeavesAWholeRecordNoOlderThanItsLastSave) {
    platform_test::TempDir dir;
    const fs::path data = dir.path() / "data";
    const fs::path file = data / "savedData.json";
    const std::string output = (dir.path() / "run.log").string();
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> moment(50, 1200);
    Progress saved;
    bool recordWritten = false;
    int killsInASave = 0;
    constexpr int kKills = 50;
    for (int kill = 0; kill < kKills; ++kill) {
        const int milliseconds = moment(random);
        SCOPED_TRACE("kill " + std::to_string(kill) + " after " + std::to_string(milliseconds) + " ms");
        {
            GameProcess game({"--headless", "--autoplay", "--data-dir", data.string()}, output);
            const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
            while (std::chrono::steady_clock::now() < end) {
                if (const std::optional<Progress> seen = Peek(file)) {
                    saved = Max(saved, *seen);
                    recordWritten = true;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            game.Kill();
        }
        saved = LastStart(output, saved);
        killsInASave += HasLeftoverTemporary(data);

        std::error_code noFolderYet;
        for (const auto& entry : fs::directory_iterator(data, noFolderYet)) {
            EXPECT_NE(entry.path().extension(), ".corrupt") << entry.path();
        }
        // Killed before its first launch wrote the record: there is nothing to lose yet.
        if (!fs::exists(file)) {
            EXPECT_FALSE(recordWritten) << "the record was there before";
            continue;
        }
        recordWritten = true;
        engine::Application::SetPersistentDataPath(data.string());
        engine::LogCapture log;
        game::SavedData record;
        ASSERT_TRUE(toolkit::PersitantDataUtils::LoadData("savedData.json", record));
        EXPECT_EQ(log.Texts(), std::vector<std::string>{"Loading " + file.string()});
        EXPECT_GE(Of(record).levels, saved.levels);
        EXPECT_GE(Of(record).coins, saved.coins);
    }
    engine::Application::ResetForTests();
    EXPECT_GT(saved.levels, 0) << "the runs were long enough to win levels and save them";
    std::cout << kKills << " kills, " << killsInASave << " of them during a save; " << saved.levels
              << " levels and " << saved.coins << " coins saved in the end\n";
}

}  // namespace
}  // namespace processtest
