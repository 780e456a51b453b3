/*
 * Checks the balancing tool from its arithmetic to its output files. Hand-made play results go
 * through Summarise and then ApplyRules, which adds flags to the level figures, while the win-rate
 * interval and the level-list parser are tested on their own. One real run then plays from the
 * assets, and its files are read back from a temporary directory. That run changes the global
 * asset database and application state, so it clears both before and after.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlatformTestSupport.h"
#include "game/bot/BalanceRulesDef.h"
#include "tools/balance/BalanceReport.h"
#include "tools/balance/BalanceRunner.h"
#include "tools/balance/BalanceStats.h"

namespace {
namespace fs = std::filesystem;

TEST(BalanceStatsTest, TheWinRateComesWithItsWilsonInterval) {
    struct Case {
        int64_t wins, plays;
        double low, high;
    };
    // The bounds are for 95 %, with z = 1.96 and z squared about 3.84. No wins in 10 gives an
    // upper bound of 3.84 / 13.84 = 0.2775, and 10 in 10 mirrors it: 1 - 0.2775 = 0.7225.
    for (const Case& c : {Case{0, 10, 0.0, 0.2775}, Case{10, 10, 0.7225, 1.0}, Case{5, 10, 0.2366, 0.7634},
                          Case{45, 50, 0.7864, 0.9565}}) {
        const balance::Share share = balance::WilsonInterval(c.wins, c.plays);
        EXPECT_DOUBLE_EQ(share.value, static_cast<double>(c.wins) / static_cast<double>(c.plays));
        EXPECT_NEAR(share.low, c.low, 1e-4) << c.wins << "/" << c.plays;
        EXPECT_NEAR(share.high, c.high, 1e-4) << c.wins << "/" << c.plays;
    }
    // With no plays the rate would be a division by zero, so this case needs its own result.
    EXPECT_EQ(balance::WilsonInterval(0, 0).high, 0.0);
}

// Each lost play carries one death in the same zone, so a level's deaths there equal its losses: 3
// wins in 10 plays give 7.
balance::PlayResult Play(int32_t level, bool won, float seconds = 30) {
    balance::PlayResult play;
    play.level = level;
    play.won = won;
    play.seconds = seconds;
    if (!won) play.deaths.push_back({"Spiky", "Fortress", 80});
    return play;
}

// The designers' rules, each broken once: a first level lost too often, a drop of more than the
// allowed points, a level too long to win, a level won too rarely.
TEST(BalanceStatsTest, EveryBrokenRuleIsFlaggedOnItsLevel) {
    std::vector<balance::PlayResult> plays;
    for (int i = 0; i < 10; ++i) plays.push_back(Play(1, i < 8));        // 80 %
    for (int i = 0; i < 10; ++i) plays.push_back(Play(2, i < 8, 70));    // 80 %, 70 s
    for (int i = 0; i < 10; ++i) plays.push_back(Play(3, i < 3));        // 30 %
    // The default limits are in force, and the flag texts below quote them, so changing a default
    // means changing these texts.
    game::BalanceRulesDef rules;
    std::vector<balance::LevelFigures> levels = balance::Summarise(plays);
    balance::ApplyRules(levels, rules);
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_EQ(levels[0].flags, std::vector<std::string>{"one of the first 3 levels, won by 80 %, below 90 %"});
    EXPECT_EQ(levels[1].flags, (std::vector<std::string>{"a win takes 70 s on average, more than 60 s",
                                                         "one of the first 3 levels, won by 80 %, below 90 %"}));
    // Level 3 breaks three rules at once: 80 to 30 is a fall of 50 points, and 30 is below both 90
    // and 35. Whole vectors are compared, so the order of the flags counts too.
    EXPECT_EQ(levels[2].flags, (std::vector<std::string>{
                                   "the win rate falls from 80 % to 30 %, more than 15 % below the level before",
                                   "one of the first 3 levels, won by 30 %, below 90 %", "won by 30 %, below 35 %"}));
    EXPECT_EQ(levels[2].deathsByZone.at("Fortress"), 7);
}

TEST(BalanceRunnerTest, LevelListsReadAsTheUsageSays) {
    // A lone number is a count, so "3" means levels 1 to 3. With commas or ranges the numbers are
    // the levels themselves, and the repeated 5 is dropped.
    EXPECT_EQ(balance::ParseLevels("3"), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(balance::ParseLevels("3,5-7,5"), (std::vector<int32_t>{3, 5, 6, 7}));
    // One bad part rejects the whole list; the empty vector is the sign of failure.
    for (const char* bad : {"", "0", "7-5", "a", "1,,2", "-3"}) EXPECT_TRUE(balance::ParseLevels(bad).empty()) << bad;
}

// The one balancing run the tests make: the first level, twice, on two workers, from the
// shipped assets to the two files.
TEST(BalanceRunnerTest, ASmallRunWritesTheReportAndTheTable) {
    platform_test::TempDir dir;
    engine::Application::ResetForTests();
    engine::Application::SetPersistentDataPath((dir.path() / "data").string());
    engine::AssetDatabase::Get().SetRoot(GOBBLER_ASSETS_DIR);
    engine::AssetDatabase::Get().Clear();
    balance::BalanceOptions options;
    options.levels = {1};
    options.runs = 2;
    options.jobs = 2;
    options.outDir = (dir.path() / "out").string();
    ASSERT_EQ(balance::RunBalance(options), 0);
    std::stringstream csv;
    csv << std::ifstream(dir.path() / "out" / "levels.csv").rdbuf();
    EXPECT_TRUE(csv.str().starts_with("level,plays,wins,win_rate,")) << csv.str();
    // The newline ties the match to the start of a row: level 1 with 2 plays. The wins are left
    // open, as they depend on how the runs went.
    EXPECT_NE(csv.str().find("\n1,2,"), std::string::npos) << csv.str();
    std::stringstream html;
    html << std::ifstream(dir.path() / "out" / "report.html").rdbuf();
    EXPECT_NE(html.str().find("<svg"), std::string::npos);
    EXPECT_FALSE(fs::exists(dir.path() / "out" / ".work"));
    engine::AssetDatabase::Get().Clear();
    // The persistent data path points into the temporary directory, so it must not stay set for
    // later tests.
    engine::Application::ResetForTests();
}

}  // namespace
