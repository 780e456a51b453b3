#include <gtest/gtest.h>

#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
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
        previousRoot = db.root();
        db.SetRoot(GOBBLER_ASSETS_DIR);
        db.Clear();
    }
    void TearDown() override {
        db.Clear();
        db.SetRoot(previousRoot);
        engine::Application::ResetForTests();
    }
    engine::GameObject* Place(const std::string& path) {
        const engine::GameObject* prefab = db.LoadPrefab(path);
        EXPECT_NE(prefab, nullptr) << path;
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

    lock->ToggleClicked();
    EXPECT_TRUE(lock->lockedPanel->activeInHierarchy());
    debug->OpenAmbiances();
    EXPECT_TRUE(debug->searchResultMenu->gameObject().activeSelf());
    ASSERT_EQ(debug->searchResultList->children().size(), 1u);  // "DEFAULT": no ambiances linked here
    EXPECT_EQ(debug->searchResultList->children()[0]->gameObject().name, "DEFAULT");
}

}  // namespace
