#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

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
#include "game/core/CoreController.h"
#include "game/creature/Eater.h"
#include "game/services/VorrelAdsController.h"
#include "game/meta/SavedDataTUCategory.h"
#include "game/ui/UICoreGame.h"
#include "game/ui/UIFinish.h"
#include "game/ui/UIMainMenu.h"
#include "toolkit/ab/ToolkitABCohortProvider.h"

namespace {

using game::SavedDataTUCategory;

constexpr int32_t kMax32 = std::numeric_limits<int32_t>::max();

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
        const auto record = nlohmann::json::parse(platform_test::ReadSavedFile(dir.path() / "savedData.json"));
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

// What the shipped game may warn about: the desktop's fake ad provider never has a banner, and the
// main menu asks for one twice at launch (the screens' first frame, then the app's first Quit),
// before the bot switches the ads off. Anything else is a fault in the data or the code: a
// misnamed animator parameter, a missing material, a bad reference.
const std::vector<std::string> kExpectedWarnings(2, "Banner ad provider not ready");

std::vector<std::string> WarningsAndErrors(const engine::LogCapture& capture) {
    std::vector<std::string> lines;
    for (const engine::LogEntry& entry : capture.entries()) {
        if (entry.level != engine::LogLevel::Info) lines.push_back(entry.text);
    }
    return lines;
}

// One A/B variant of the game, played with one skin, so every skin's animator is driven too.
struct Variant {
    const char* cohort;
    const char* skin;
    const char* closingZone;  // the template of the level's last zone
};

void PrintTo(const Variant& variant, std::ostream* out) { *out << variant.cohort << " with " << variant.skin; }

class ShippedGameTest : public BotScenarioTest, public ::testing::WithParamInterface<Variant> {
protected:
    // The scene loaded, in the variant's cohort, with the variant's skin.
    game::AppController& Load() {
        EXPECT_FALSE(db.LoadScene("scenes/Game", world).empty());
        auto* app = world.FindObjectOfType<game::AppController>();
        app->ForceCohort(GetParam().cohort);
        app->ForcedSkin = db.Load<game::Eater>(std::string("prefabs/creature/") + GetParam().skin);
        EXPECT_TRUE(app->ForcedSkin);
        return *app;
    }
};

TEST_P(ShippedGameTest, TheBotWinsThreeLevelsAndOnlyTheExpectedWarningsAreLogged) {
    engine::LogCapture capture;
    Load();
    auto* bot = world.FindObjectOfType<game::AutoplayBot>();
    constexpr int kMaxFrames = 60 * 60 * 5;
    for (int frame = 0; frame < kMaxFrames && bot->levelsWon + bot->levelsLost < 3; ++frame) world.Tick(1.0f / 60.0f);
    for (int frame = 0; frame < 120; ++frame) world.Tick(1.0f / 60.0f);  // the level-end screen and the menu after it
    EXPECT_EQ(bot->levelsWon, 3);
    EXPECT_EQ(WarningsAndErrors(capture), kExpectedWarnings);
}

TEST_P(ShippedGameTest, EveryLevelDefinitionIsBuiltAndPlayedOnFireForASecondWithoutAWarning) {
    engine::LaunchOptions::autoplay = false;  // the levels are started by hand
    engine::LogCapture capture;
    game::AppController& app = Load();
    game::VorrelAdsController::Instance()->disableAds = true;  // no banner on the many main menus
    world.Tick(1.0f / 60.0f);
    game::CoreController& core = *app.coreGame;
    const game::CoreDef& def = *core.coreDef;
    std::set<std::string> expected;
    int32_t indices = static_cast<int32_t>(def.levelsEnd.size());
    for (const auto& level : def.levels) {
        expected.insert(level->name);
        indices += level->levelCount;
    }
    for (const auto& level : def.levelsEnd) expected.insert(level->name);

    std::set<std::string> built;
    for (int32_t index = 0; index < indices; ++index) {
        app.DebugSetLevel(index);
        const game::LevelDef& level = *core.CurrentLevelDef();
        built.insert(level.name);
        EXPECT_TRUE(core.CurrentEater()->gameObject().name.starts_with(GetParam().skin)) << level.name;
        const auto& zones = core.CurrentLevel()->zones;
        ASSERT_EQ(zones.size(), static_cast<size_t>(1 + level.zoneCount + 1)) << level.name;
        const game::Zone& closing = *zones.back();
        EXPECT_TRUE(closing.gameObject().name.starts_with(std::string(GetParam().closingZone) + "_")) << level.name;
        EXPECT_TRUE(closing.last && closing.throwTarget) << level.name;
        int32_t toEat = 0;
        for (const auto& zone : zones) {
            for (const auto& eatable : zone->eatables) toEat += !zone->optional && eatable->IsGood() ? 1 : 0;
        }
        EXPECT_GT(toEat, 0) << level.name;
        EXPECT_EQ(core.MaxToEat(), toEat) << level.name;
        app.Go();
        core.SetFireModeReady();
        core.StartFire();  // the level's fire look too
        for (int frame = 0; frame < 60; ++frame) world.Tick(1.0f / 60.0f);
        EXPECT_EQ(core.CurrentState(), &core.GS_STARTED) << level.name;
        EXPECT_TRUE(core.CurrentEater()->OnFire) << level.name;
    }
    EXPECT_EQ(built, expected);
    EXPECT_EQ(WarningsAndErrors(capture), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Variants, ShippedGameTest,
                         ::testing::Values(Variant{"Control", "Gobbler", "ChestEnd"},
                                           Variant{"TreeEnding", "Blobby", "TreeEnd"},
                                           Variant{"NewEnviro", "Froggo", "ChestEnd"},
                                           Variant{"NewEnviro_TreeEnding", "Mochi", "TreeEnd"}),
                         [](const auto& info) { return std::string(info.param.cohort); });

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

// A record whose counters sit at their limits: a player who edited the file, or one who simply
// played for a very long time.
TEST_F(BotScenarioTest, CountersAtTheirLimitsStayThereThroughAWonLevel) {
    // Coins at 2^63 - 1, a level count past 2^31, experience just under 2^31 and a rank the table
    // does not have.
    platform_test::PutSavedFile(dir.path() / "savedData.json",
                             R"({"inventory":{"keys":[{"type":0,"id":""},{"type":11,"id":""}],)"
                             R"("values":[9223372036854775807,1099511627776]},"currentSkin":"Gobbler",)"
                             R"("skinsData":[{"id":"Gobbler","unlocked":true,"totalXp":2147483600,"lastRank":99,)"
                             R"("forcedRank":99}]})");
    engine::LogCapture capture;
    ASSERT_FALSE(db.LoadScene("scenes/Game", world).empty());
    world.FindObjectOfType<toolkit::ToolkitABCohortProvider>()->random = engine::Prng(7);
    auto* bot = world.FindObjectOfType<game::AutoplayBot>();
    auto* core = world.FindObjectOfType<game::CoreController>();
    ASSERT_NE(bot, nullptr);
    ASSERT_NE(core, nullptr);

    world.Tick(1.0f / 60.0f);
    auto* menu = world.FindObjectOfType<game::UIMainMenu>(true);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->level->currentValue, kMax32) << "the level to play, counted from 1";
    EXPECT_GT(core->RankDef().maxTongueLenght, 0) << "the tongue reaches out";

    constexpr int kMaxFrames = 60 * 60 * 3;
    int64_t lowestScore = 0;
    for (int frame = 0; frame < kMaxFrames && bot->levelsWon == 0 && bot->levelsLost == 0; ++frame) {
        world.Tick(1.0f / 60.0f);
        lowestScore = std::min<int64_t>(lowestScore, core->Score());
    }
    EXPECT_EQ(bot->levelsWon, 1);
    EXPECT_EQ(lowestScore, 0);
    EXPECT_EQ(core->Score(), kMax32);
    EXPECT_EQ(world.FindObjectOfType<game::UICoreGame>(true)->level->targetValue, kMax32);
    for (int frame = 0; frame < 60; ++frame) world.Tick(1.0f / 60.0f);
    EXPECT_EQ(world.FindObjectOfType<game::UIFinish>(true)->levelCounter->currentValue, kMax32);

    const std::map<int, int64_t> saved = SavedCounters();
    EXPECT_EQ(saved.at(static_cast<int>(SavedDataTUCategory::CURRENCY)), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(saved.at(static_cast<int>(SavedDataTUCategory::PLAYER_LEVEL)), 1099511627777);
    const auto record = nlohmann::json::parse(platform_test::ReadSavedFile(dir.path() / "savedData.json"));
    EXPECT_GE(record["skinsData"][0]["totalXp"].get<int64_t>(), 0);
    int rankWarnings = 0;
    for (const std::string& warning : capture.Texts(engine::LogLevel::Warning)) {
        rankWarnings += warning.starts_with("Skin Gobbler: stored rank 99 (colour 99) is outside the rank table");
    }
    EXPECT_EQ(rankWarnings, 1) << "repaired once";
}

}  // namespace
