/*
 * Loads the shipped UI prefabs from the real assets folder and checks that their component links
 * are filled and that the debug panel's lock behaves in development and release builds. Place
 * loads a prefab, reports asset errors and instantiates it in the test's world. The build type,
 * environment variable and data folder are set before Place, since the panel has settled its lock
 * by the time Place returns.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/World.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/ui/InputField.h"
#include "game/ui/debug/DebugPasswordDigest.h"
#include "tests/engine/platform/PlatformTestSupport.h"
#include "toolkit/ui/debug/Sha256.h"
#include "game/ui/UIConfirmPopup.h"
#include "game/ui/UICurrencyShop.h"
#include "game/ui/UIMainMenu.h"
#include "game/ui/UIRate.h"
#include "game/ui/debug/UIDebug.h"

namespace {

// The shipped screens load without errors and their links land on the objects they name.
class ScreenPrefabsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::ResetForTests();
        // The database is shared by the whole process, so the root found here is put back in
        // TearDown for the tests that run afterwards.
        previousRoot = db.root();
        db.SetRoot(GOBBLER_ASSETS_DIR);
        db.Clear();
    }
    void TearDown() override {
        db.Clear();
        db.SetRoot(previousRoot);
        engine::Application::ResetForTests();
    }
    // Returns null when the prefab cannot be loaded. Its checks are not fatal, so the caller goes
    // on running after a failure.
    engine::GameObject* Place(const std::string& path) {
        const engine::GameObject* prefab = db.LoadPrefab(path);
        EXPECT_NE(prefab, nullptr) << path;
        // gtest evaluates the streamed message only when the check fails, so front() is not called
        // on an empty list.
        EXPECT_TRUE(db.errors().empty()) << db.errors().front();
        return prefab ? world.Instantiate(*prefab) : nullptr;
    }

    engine::AssetDatabase& db = engine::AssetDatabase::Get();
    std::string previousRoot;
    engine::World world;
};

TEST_F(ScreenPrefabsTest, TheMainMenuAndThePopupsAreWired) {
    auto* menu = Place("prefabs/ui/MainMenu")->GetComponent<game::UIMainMenu>();
    ASSERT_NE(menu, nullptr);
    for (bool linked : {bool(menu->version), bool(menu->level), bool(menu->bestScore), bool(menu->vibrationToggle),
                        bool(menu->soundsToggle), bool(menu->settingsMenuAnim), bool(menu->playButton),
                        bool(menu->skinsButton), bool(menu->settingsButton)}) {
        EXPECT_TRUE(linked);
    }
    auto* confirm = Place("prefabs/ui/ConfirmPopup")->GetComponent<game::UIConfirmPopup>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_TRUE(confirm->confirmButton && confirm->cancelButton);
    auto* shop = Place("prefabs/ui/CurrencyShop")->GetComponent<game::UICurrencyShop>();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->winCurrencyButton && shop->currencyToWinCounter);
    auto* rate = Place("prefabs/ui/Rate")->GetComponent<game::UIRate>();
    ASSERT_NE(rate, nullptr);
    EXPECT_TRUE(rate->rateButton && rate->noButton);
}

TEST_F(ScreenPrefabsTest, TheDebugPanelOpensInDevelopmentAndListsItsChoices) {
    engine::Application::SetDevelopmentBuild(true);
    engine::GameObject* panel = Place("prefabs/ui/Debug");
    ASSERT_NE(panel, nullptr);
    auto* lock = panel->GetComponent<toolkit::UIDebugToggle>();
    auto* debug = panel->GetComponent<game::UIDebug>();
    ASSERT_TRUE(lock && debug);
    EXPECT_EQ(debug->debugToggle.get(), lock);
    EXPECT_FALSE(lock->passwordLocked);
    EXPECT_FALSE(lock->nonLockedPanel->activeSelf());

    // With the lock open, a click brings up lockedPanel; nonLockedPanel, checked above, starts
    // switched off.
    lock->ToggleClicked();
    EXPECT_TRUE(lock->lockedPanel->activeInHierarchy());
    debug->OpenAmbiances();
    EXPECT_TRUE(debug->searchResultMenu->gameObject().activeSelf());
    // Fatal on purpose, as the next line reads the first child.
    ASSERT_EQ(debug->searchResultList->children().size(), 1u);  // "DEFAULT": no ambiances linked here
    EXPECT_EQ(debug->searchResultList->children()[0]->gameObject().name, "DEFAULT");
}

// Outside development builds the lock opens with the word whose digest the testers set outside
// the shipped files: the environment variable, else a file in the data folder.
TEST_F(ScreenPrefabsTest, AReleaseBuildOpensTheLockWithTheDigestSetOutsideTheAssets) {
    platform_test::TempDir data;
    engine::Application::SetPersistentDataPath(data.path().string());
    // Computed from the same word that is typed in below, so the two cannot drift apart.
    const std::string digest = toolkit::Sha256::HexDigest("open sesame");
    std::string upper = digest;
    // The unsigned char parameter matters: std::toupper is undefined for negative values other
    // than EOF.
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char ch) { return std::toupper(ch); });
    // The file case checks that line ends around the digest and upper-case hex digits are both
    // accepted.
    const struct {
        const char* name;
        std::optional<std::string> environment;
        std::optional<std::string> file;
    } cases[] = {
        {"environment", digest, std::nullopt},
        {"file in the data folder, upper case and a line end", std::nullopt, "\n" + upper + "\n"},
        {"environment wins over the file", digest, std::string(64, '0')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform_test::ScopedEnv env(game::DebugPasswordDigest::kEnvironmentVariable, c.environment);
        // Removes the file an earlier case may have left; on the first pass there is none, and
        // remove then just returns false.
        std::filesystem::remove(data.path() / game::DebugPasswordDigest::kFileName);
        if (c.file) platform_test::WriteFile(data.path() / game::DebugPasswordDigest::kFileName, *c.file);
        // A new panel for each case, because the one before it has already been unlocked.
        engine::GameObject* panel = Place("prefabs/ui/Debug");
        ASSERT_NE(panel, nullptr);
        auto* lock = panel->GetComponent<toolkit::UIDebugToggle>();
        // Shows the lock was closed to begin with, so that opening it is the work of
        // SubmitPassword.
        ASSERT_TRUE(lock->passwordLocked);
        lock->passInput->text = "open sesame";
        lock->SubmitPassword();
        EXPECT_FALSE(lock->passwordLocked);
    }
}

TEST_F(ScreenPrefabsTest, AMalformedDigestKeepsTheLockClosedAndIsNeverLogged) {
    platform_test::ScopedEnv env(game::DebugPasswordDigest::kEnvironmentVariable, "not-a-digest");
    // Capture starts before the panel is placed, because the complaint is logged while Place runs.
    engine::LogCapture log;
    auto* lock = Place("prefabs/ui/Debug")->GetComponent<toolkit::UIDebugToggle>();
    // A rejected digest leaves the password empty instead of keeping the malformed text.
    EXPECT_TRUE(lock->password.empty());
    EXPECT_TRUE(log.Contains("The debug password digest in GOBBLER_DEBUG_PASSWORD_SHA256 is not a SHA-256 hex digest "
                             "of 64 characters: the debug panel stays locked"));
    // The complaint names the variable but not its value, and each captured line is searched, not
    // just that one.
    for (const std::string& line : log.Texts()) EXPECT_EQ(line.find("not-a-digest"), std::string::npos) << line;
}

}  // namespace
