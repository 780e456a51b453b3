#include <gtest/gtest.h>

#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/math/Random.h"
#include "engine/platform/PlatformTestSupport.h"
#include "game/bot/AutoplayBot.h"
#include "game/core/AppController.h"
#include "game/meta/SavedDataTUCategory.h"
#include "toolkit/ab/ToolkitABCohortProvider.h"

namespace {

using game::SavedDataTUCategory;

// The shipped game scene, played by the autoplay bot from a first launch.
class BotScenarioTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::ResetForTests();
        engine::Application::SetPersistentDataPath(dir.path().string());
        engine::Input::Reset();
        engine::LaunchOptions::autoplay = true;
        // One level sequence and one draw of the shared random source: the same game every run.
        engine::LaunchOptions::seed = 1;
        engine::Random::InitState(1);
        db.SetRoot(GOBBLER_ASSETS_DIR);
        db.Clear();
    }
    void TearDown() override {
        engine::LaunchOptions::autoplay = false;
        engine::LaunchOptions::seed.reset();
        engine::Input::Reset();
        engine::Application::ResetForTests();
        db.Clear();
    }
    // The saved counters, by category.
    std::map<int, int64_t> SavedCounters() const {
        const auto record = nlohmann::json::parse(platform_test::ReadFile(dir.path() / "savedData.json"));
        const auto& keys = record.at("inventory").at("keys");
        const auto& values = record.at("inventory").at("values");
        std::map<int, int64_t> counters;
        for (size_t i = 0; i < keys.size(); ++i) counters[keys[i].at("type").get<int>()] = values[i].get<int64_t>();
        return counters;
    }

    platform_test::TempDir dir;
    engine::AssetDatabase& db = engine::AssetDatabase::Get();
    engine::World world;
};

TEST_F(BotScenarioTest, TheBotWinsTheFirstThreeLevelsAndTheRecordShowsIt) {
    engine::LogCapture capture;
    ASSERT_FALSE(db.LoadScene("scenes/Game", world).empty());
    auto* bot = world.FindObjectOfType<game::AutoplayBot>();
    ASSERT_NE(bot, nullptr);
    ASSERT_TRUE(bot->enabled());
    // The cohort draw has its own clock-seeded source: fixed here so the variant played is too.
    world.FindObjectOfType<toolkit::ToolkitABCohortProvider>()->random = engine::Prng(7);

    constexpr int kMaxFrames = 60 * 60 * 5;  // five minutes of play is plenty for three levels
    for (int frame = 0; frame < kMaxFrames && bot->levelsWon < 3; ++frame) world.Tick(1.0f / 60.0f);
    // The late save of the last win, and the stand-in menu's return after its pause.
    for (int frame = 0; frame < 120; ++frame) world.Tick(1.0f / 60.0f);

    EXPECT_EQ(bot->levelsWon, 3);
    EXPECT_EQ(bot->levelsLost, 0);
    EXPECT_TRUE(capture.Contains("Bot: level 1 started, score 0, coins 0"));
    const std::map<int, int64_t> saved = SavedCounters();
    EXPECT_EQ(saved.at(static_cast<int>(SavedDataTUCategory::PLAYER_LEVEL)), 3);
    EXPECT_GT(saved.at(static_cast<int>(SavedDataTUCategory::BEST_SCORE_DEFAULT)), 0);
    EXPECT_GT(saved.at(static_cast<int>(SavedDataTUCategory::CURRENCY)), 0);
}

// The levels where obstacles turn fastest and zones crowd in, each started on its own.
class BotHardLevelTest : public BotScenarioTest, public ::testing::WithParamInterface<int32_t> {};

TEST_P(BotHardLevelTest, TheBotWinsItWithoutALoss) {
    ASSERT_FALSE(db.LoadScene("scenes/Game", world).empty());
    auto* bot = world.FindObjectOfType<game::AutoplayBot>();
    ASSERT_NE(bot, nullptr);
    world.FindObjectOfType<toolkit::ToolkitABCohortProvider>()->random = engine::Prng(7);
    world.FindObjectOfType<game::AppController>()->DebugSetLevel(GetParam() - 1);

    constexpr int kMaxFrames = 60 * 60 * 3;  // three minutes of play
    for (int frame = 0; frame < kMaxFrames && bot->levelsWon == 0 && bot->levelsLost == 0; ++frame) {
        world.Tick(1.0f / 60.0f);
    }
    EXPECT_EQ(bot->levelsWon, 1);
    EXPECT_EQ(bot->levelsLost, 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, BotHardLevelTest, ::testing::Values(11, 12, 13, 14));

TEST_F(BotScenarioTest, WithoutAutoplayTheBotKeepsItsHandsOff) {
    engine::LaunchOptions::autoplay = false;
    ASSERT_FALSE(db.LoadScene("scenes/Game", world).empty());
    auto* bot = world.FindObjectOfType<game::AutoplayBot>();
    ASSERT_NE(bot, nullptr);
    EXPECT_FALSE(bot->enabled());
    for (int frame = 0; frame < 120; ++frame) world.Tick(1.0f / 60.0f);
    EXPECT_EQ(bot->levelsStarted, 0);
    auto* core = world.FindObjectOfType<game::CoreController>();
    EXPECT_EQ(core->CurrentState(), &core->GS_WARMUP);
}

}  // namespace
