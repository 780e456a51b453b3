#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetFileWriter.h"
#include "engine/assets/AssetReloader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/platform/Screen.h"
#include "engine/render/Material.h"
#include "game/core/CoreController.h"
#include "game/core/CoreDef.h"

namespace {
namespace fs = std::filesystem;

// Development mode's live reload, on a copy of the shipped assets that the tests edit: the
// shipped scene runs while files change under it.
class LiveReloadTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::ResetForTests();
        engine::Application::SetPersistentDataPath((dir.path() / "data").string());
        engine::Screen::SetResolution(540, 960);
        engine::LaunchOptions::seed = 1;
        fs::copy(GOBBLER_ASSETS_DIR, assets, fs::copy_options::recursive);
        db.SetRoot(assets.string());
        db.Clear();
        ASSERT_FALSE(db.LoadScene("scenes/Game", world).empty());
        core = world.FindObjectOfType<game::CoreController>();
        ASSERT_TRUE(core && core->coreDef);
        reloader = std::make_unique<engine::AssetReloader>(db);
    }
    void TearDown() override {
        reloader.reset();
        db.SetRoot(GOBBLER_ASSETS_DIR);
        db.Clear();
        engine::LaunchOptions::seed.reset();
        engine::Screen::Reset();
        engine::Application::ResetForTests();
    }

    // Writes the file anew with `from` replaced by `to`, one second later than it was, as an
    // editor would; then the reloader has its look.
    void Edit(const std::string& file, const std::string& from, const std::string& to) {
        std::string content = Read(file);
        const size_t at = content.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        Write(file, content.replace(at, from.size(), to));
    }
    std::string Read(const std::string& file) const {
        std::stringstream text;
        text << std::ifstream(assets / file).rdbuf();
        return text.str();
    }
    void Write(const std::string& file, const std::string& content) {
        const fs::path path = assets / file;
        const fs::file_time_type before = fs::last_write_time(path);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
        fs::last_write_time(path, before + std::chrono::seconds(1));
        reloader->Scan();
    }

    platform_test::TempDir dir;
    const fs::path assets = dir.path() / "assets";
    engine::AssetDatabase& db = engine::AssetDatabase::Get();
    engine::World world;
    game::CoreController* core = nullptr;
    std::unique_ptr<engine::AssetReloader> reloader;
};

TEST_F(LiveReloadTest, ACoreDefValueChangedOnDiskAppliesAtTheNextWarmUp) {
    const game::CoreDef* def = core->coreDef.get();
    ASSERT_EQ(def->fireMaxScore, 20);
    engine::LogCapture log;
    Edit("defs/CoreDef.json", "\"fireMaxScore\": 20", "\"fireMaxScore\": 35");
    // The level in play keeps the rules it started with.
    EXPECT_EQ(core->FireMaxScore(), 20);
    core->Warmup();
    EXPECT_EQ(core->FireMaxScore(), 35);
    EXPECT_EQ(core->coreDef.get(), def);  // the same object: whoever holds it sees the new value
    EXPECT_TRUE(log.Contains("Reloaded assets/defs/CoreDef.json"));
    EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
}

TEST_F(LiveReloadTest, ABrokenFileLogsOneErrorAndTheLastGoodVersionStays) {
    engine::LogCapture log;
    Edit("defs/CoreDef.json", "\"fireMaxScore\": 20", "\"fireMaxScore\": ");
    core->Warmup();
    EXPECT_EQ(core->FireMaxScore(), 20);
    const std::vector<std::string> errors = log.Texts(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].starts_with("assets/defs/CoreDef.json: invalid JSON: ")) << errors[0];
    EXPECT_TRUE(errors[0].ends_with(" (the version loaded before stays)")) << errors[0];
    // Nothing more is said until the file changes again; mended, it applies as usual.
    core->Warmup();
    EXPECT_EQ(log.Texts(engine::LogLevel::Error).size(), 1u);
    Edit("defs/CoreDef.json", "\"fireMaxScore\": ", "\"fireMaxScore\": 30");
    core->Warmup();
    EXPECT_EQ(core->FireMaxScore(), 30);
}

TEST_F(LiveReloadTest, AMaterialChangesAtOnce) {
    auto* material = db.Load<engine::Material>("materials/game/Bad");
    ASSERT_TRUE(material);
    Edit("materials/game/Bad.json", "#c0141e", "#00ff00");
    EXPECT_EQ(material->GetColor("_Color"), engine::Color(0, 1, 0, 1));
}

// The inspector's "Save to asset": the edited values go into the file, every other byte stays.
TEST_F(LiveReloadTest, SaveToAssetWritesTheEditedValuesInTheFilesOwnFormat) {
    game::CoreDef& def = *core->coreDef;
    const std::string original = Read("defs/CoreDef.json");
    def.fireMaxScore = 42;
    def.tongueDef.rollInSpeed = 40.5f;
    std::string error;
    ASSERT_TRUE(engine::AssetFileWriter::Save(def, error)) << error;
    std::string expected = original;
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"\"fireMaxScore\": 20", "\"fireMaxScore\": 42"},
                                   {"\"rollInSpeed\": 36", "\"rollInSpeed\": 40.5"}}) {
        ASSERT_NE(expected.find(from), std::string::npos) << from;
        expected.replace(expected.find(from), from.size(), to);
    }
    EXPECT_EQ(Read("defs/CoreDef.json"), expected);
    const std::unique_ptr<engine::Asset> again = db.ReadFresh("defs/CoreDef", error);
    ASSERT_TRUE(again) << error;
    EXPECT_EQ(static_cast<game::CoreDef&>(*again).fireMaxScore, 42);
    // Saving what the file already says changes nothing.
    ASSERT_TRUE(engine::AssetFileWriter::Save(def, error)) << error;
    EXPECT_EQ(Read("defs/CoreDef.json"), expected);
}

}  // namespace
