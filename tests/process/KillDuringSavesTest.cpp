#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlatformTestSupport.h"
#include "game/meta/SavedData.h"
#include "game/meta/SavedDataTUType.h"
#include "tests/process/GameProcess.h"
#include "toolkit/persistence/PersitantDataUtils.h"

namespace processtest {
namespace {

namespace fs = std::filesystem;
using game::SavedDataTUType;

// What the bot's last "level N started" line says was saved before it: the levels completed and
// the coins owned then. Every later line of the run can only be higher.
struct Progress {
    int64_t levels = 0;
    int64_t coins = 0;
};

Progress LastStart(const std::string& output, Progress known) {
    static const std::regex started(R"(Bot: level (\d+) started, score \d+, coins (\d+))");
    std::ifstream in(output);
    std::string line;
    std::smatch match;
    while (std::getline(in, line)) {
        if (std::regex_search(line, match, started)) known = {std::stoll(match[1]) - 1, std::stoll(match[2])};
    }
    return known;
}

// kill -9 at random moments of a bot run that keeps saving (coins during a level, the record at
// every level end): the record on disk must always be whole and never behind a save that ended.
TEST(KillDuringSavesTest, AKilledGameLeavesAWholeRecordNoOlderThanItsLastSave) {
    platform_test::TempDir dir;
    const fs::path data = dir.path() / "data";
    const std::string output = (dir.path() / "run.log").string();
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int> moment(100, 2500);
    Progress reached;
    int64_t bestLevels = -1;  // no record yet
    constexpr int kKills = 50;
    for (int kill = 0; kill < kKills; ++kill) {
        const int milliseconds = moment(random);
        SCOPED_TRACE("kill " + std::to_string(kill) + " after " + std::to_string(milliseconds) + " ms");
        {
            GameProcess game({"--headless", "--autoplay", "--data-dir", data.string()}, output);
            std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
            game.Kill();
        }
        reached = LastStart(output, reached);

        std::error_code noFolderYet;
        for (const auto& entry : fs::directory_iterator(data, noFolderYet)) {
            EXPECT_NE(entry.path().extension(), ".corrupt") << entry.path();
        }
        // Killed before its first launch wrote the record: there is nothing to lose yet.
        if (!fs::exists(data / "savedData.json")) {
            EXPECT_EQ(bestLevels, -1) << "the record was there before";
            continue;
        }
        engine::Application::SetPersistentDataPath(data.string());
        engine::LogCapture log;
        game::SavedData record;
        ASSERT_TRUE(toolkit::PersitantDataUtils::LoadData("savedData.json", record));
        EXPECT_EQ(log.Texts(), std::vector<std::string>{"Loading " + (data / "savedData.json").string()});
        const int64_t levels = record.inventory.GetCount(SavedDataTUType::LEVEL_IDX);
        EXPECT_GE(levels, reached.levels);
        EXPECT_GE(record.inventory.GetCount(SavedDataTUType::CURRENCY), reached.coins);
        bestLevels = std::max(bestLevels, levels);
    }
    engine::Application::ResetForTests();
    EXPECT_GT(bestLevels, 0) << "the runs were long enough to win levels and save them";
}

}  // namespace
}  // namespace processtest
