/*
 * Plays the assembled game's screens through short text scripts of taps, holds, waits and
 * expectations, and between scripts checks the live objects and the saved record. Scripts within a
 * test build on each other: each starts from the screen, balance and level that the one before it
 * left. Tests that need a state no tap can reach in time set it directly on the app, the core or a
 * toggle. The second fixture lets the autoplay bot win a level so that the script has the end
 * screens to tap.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Transform.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/ui/Toggle.h"
#include "game/bot/AutoplayMenus.h"
#include "game/creature/Deadly.h"
#include "game/creature/Eater.h"
#include "game/creature/Tongue.h"
#include "game/core/Level.h"
#include "game/core/Zone.h"
#include "game/scenario/GameScreensFixture.h"
#include "game/ui/UIMainMenu.h"
#include "game/ui/shop/UISkins.h"
#include "toolkit/ui/debug/UIDebugToggle.h"

namespace {

using scenario::GameScreensFixture;

// The game's screens played as a tester would, tap by tap, from a first launch.
class ScreensScenarioTest : public GameScreensFixture {
protected:
    // The reference points into the record passed in, so that record has to outlive it. A
    // temporary passed inside one expectation lasts just long enough, as it lives to the end of
    // the full expression.
    const nlohmann::json& SkinRecord(const nlohmann::json& record, const std::string& id) {
        for (const auto& skin : record.at("skinsData")) {
            if (skin.at("id") == id) return skin;
        }
        // Static, so the reference stays valid after the return. It is a null value, on which at()
        // throws, so an unknown id fails the test instead of comparing equal to something.
        static const nlohmann::json none;
        return none;
    }
    // A missing skin or one that is not an Eater gives an empty name, so the comparison fails with
    // a readable message and nothing is dereferenced.
    std::string CurrentSkinName() {
        auto* skin = dynamic_cast<game::Eater*>(app->GetCurrentSkin());
        return skin ? skin->gameObject().name : "";
    }
};

// Each toggle is checked through the record, not through its own state, so a switch that only
// changed its look would fail here.
TEST_F(ScreensScenarioTest, TheSettingsUnfoldAndFoldAndTheTogglesWriteTheSettings) {
    auto* menu = Find<game::UIMainMenu>("UI/MainMenu");
    ASSERT_NE(menu, nullptr);
    Play(R"(
wait 0.5
expect @UI/MainMenu active
tap @UI/MainMenu/SettingsButton
wait 0.5
)");
    EXPECT_TRUE(menu->settingsMenuOn);
    // The fold is an animation of the vertical scale: 1 is fully unfolded, 0 fully folded. The
    // half-second waits let it finish before the exact comparison.
    EXPECT_FLOAT_EQ(menu->settingsMenuAnim->transform().localScale.y, 1);

    Play(R"(
tap @UI/MainMenu/SettingsMenu/Sound
tap @UI/MainMenu/SettingsMenu/Vibration
)");
    EXPECT_EQ(Record().at("audioEnabled"), false);
    EXPECT_EQ(Record().at("vibrationEnabled"), false);

    // Sound alone is tapped back, so audio must return to true while vibration stays false. That
    // shows the two toggles write separate settings.
    Play(R"(
tap @UI/MainMenu/SettingsMenu/Sound
tap @UI/MainMenu/SettingsButton
wait 0.5
)");
    EXPECT_EQ(Record().at("audioEnabled"), true);
    EXPECT_EQ(Record().at("vibrationEnabled"), false);
    EXPECT_FALSE(menu->settingsMenuOn);
    EXPECT_FLOAT_EQ(menu->settingsMenuAnim->transform().localScale.y, 0);
}

TEST_F(ScreensScenarioTest, TheShopsTabsSwitchItBuysWithEnoughCoinsOnlyEquipsAndChoosesAColour) {
    Play(R"(
wait 0.5
tap @UI/MainMenu/Skins
wait 0.5
expect @UI/Shop active
expect @UI/MainMenu inactive
tap @UI/Shop/Panels/Tabs/Colors
expect @UI/Shop/Panels/ColorPanel active
expect @UI/Shop/Panels/CharacPanel inactive
tap @UI/Shop/Panels/Tabs/Weapons
expect @UI/Shop/Panels/WeaponPanel active
expect @UI/Shop/Panels/ColorPanel inactive
tap @UI/Shop/Panels/Tabs/Skins
expect @UI/Shop/Panels/CharacPanel active
tap @UI/Shop/Panels/CharacPanel/Cont/ShopCharacSlot[2]
wait 0.5
expect @UI/Shop/Panels/CharacPanel/Purchase active
tap @UI/Shop/Panels/CharacPanel/Purchase
)");
    // No coins yet: nothing bought, nothing spent.
    EXPECT_EQ(CurrentSkinName(), "Gobbler");
    EXPECT_EQ(SkinRecord(Record(), "Blobby").at("unlocked"), false);
    EXPECT_EQ(app->GetCurrencies(), 0);

    // The balance is read back after the gift rather than assumed, so the later checks hold
    // whatever amount is given.
    app->Rich();
    const int32_t coins = app->GetCurrencies();
    // Index 1 here is the creature the script taps as ShopCharacSlot[2], and slot [1] is Gobbler:
    // slot numbers in the paths run one ahead of this list.
    game::Eater& blobby = *dynamic_cast<game::Eater*>(app->metaDef->skins[1].get());
    const int64_t price = app->GetSkinPurchaseCost(blobby);
    Play(R"(
tap @UI/Shop/Panels/CharacPanel/Purchase
expect @UI/Shop/Panels/CharacPanel/Purchase inactive
expect @UI/Shop/Panels/CharacPanel/Equipped active
wait 0.1
)");
    EXPECT_EQ(CurrentSkinName(), "Blobby");
    EXPECT_TRUE(app->GetSkinData(blobby).unlocked);
    // One tap both bought and equipped the creature, and the price was taken exactly once.
    EXPECT_EQ(app->GetCurrencies(), coins - price);

    // Back to the first creature, then a colour it has reached.
    Play(R"(
tap @UI/Shop/Panels/CharacPanel/Cont/ShopCharacSlot[1]
wait 0.5
tap @UI/Shop/Panels/CharacPanel/Apply
expect @UI/Shop/Panels/CharacPanel/Apply inactive
)");
    EXPECT_EQ(CurrentSkinName(), "Gobbler");
    // Has to come before the colour tap, because the second colour must be reached before it can
    // be applied.
    app->DebugNextRank();
    Play(R"(
tap @UI/Shop/Panels/Tabs/Colors
tap @UI/Shop/Panels/ColorPanel/Cont/ShopColorSlot[2]
wait 0.2
tap @UI/Shop/Panels/ColorPanel/Apply
expect @UI/Shop/Panels/ColorPanel/Equipped active
tap @UI/Shop/Close
wait 0.5
expect @UI/Shop inactive
expect @UI/MainMenu active
)");
    // Leaving the shop prepares the next game with the choices and the record has them all.
    const nlohmann::json record = Record();
    EXPECT_EQ(record.at("currentSkin"), "Gobbler");
    // The second colour slot is stored as rank 1, again one below the number in the path.
    EXPECT_EQ(SkinRecord(record, "Gobbler").at("forcedRank"), 1);
    EXPECT_EQ(SkinRecord(record, "Blobby").at("unlocked"), true);
    // Still the balance from right after the purchase: going back to an owned creature and
    // applying a colour cost nothing.
    EXPECT_EQ(app->GetCurrencies(), coins - price);
}

TEST_F(ScreensScenarioTest, TheCoinShopClosesByItsButtonOrGivesCoinsForAVideo) {
    Play(R"(
wait 0.5
tap @UI/Hud/Currency/ShopButton
expect @UI/CurrencyShop active
tap @UI/CurrencyShop/Panel/Close
wait 0.3
expect @UI/CurrencyShop inactive
expect @UI/MainMenu active
)");
    // Closing by the button pays nothing, which also gives the video below a starting balance of
    // zero.
    EXPECT_EQ(app->GetCurrencies(), 0);
    // The long wait lets the fake video run before its Close button is tapped. The shop is not
    // closed by the script afterwards; it must go away by itself once the reward is given.
    Play(R"(
tap @UI/Hud/Currency/ShopButton
tap @UI/CurrencyShop/Panel/Watch
wait 5.5
tap @Ads/FakeRewardedVideoAd/Close
wait 0.5
expect @UI/CurrencyShop inactive
)");
    EXPECT_EQ(app->GetCurrencies(), app->metaDef->currencyRVCount);
}

// The same opener needs a long hold to open the panel but only a tap to close it. With the lock
// left as it is, the panel opens on the password part.
TEST_F(ScreensScenarioTest, ALongPressOnTheHiddenOpenerOpensTheDebugPanelAndATapClosesIt) {
    Play(R"(
wait 0.5
hold @UI/Debug/Opener 2.5
wait 0.2
expect @UI/Debug/Panel active
expect @UI/Debug/Panel/Password active
tap @UI/Debug/Opener
expect @UI/Debug/Panel inactive
)");
}

TEST_F(ScreensScenarioTest, TheDebugPanelsForceFireSwitchStartsOffAndATapKeepsTheCreatureOnFire) {
    auto* lock = Find<toolkit::UIDebugToggle>("UI/Debug");
    auto* forceFire = Find<engine::Toggle>("UI/Debug/Panel/Actions/FireMode");
    ASSERT_TRUE(lock && forceFire);
    // Lifted before the long press, so the panel opens on its actions and the script needs no
    // password.
    lock->passwordLocked = false;
    Play(R"(
wait 0.5
hold @UI/Debug/Opener 2.5
wait 0.2
expect @UI/Debug/Panel/Actions active
)");
    EXPECT_FALSE(forceFire->isOn);
    // The tick mark has to agree with isOn from the start, before any tap has refreshed it.
    EXPECT_FALSE(forceFire->graphic->enabled());
    EXPECT_FALSE(core->ForceFireModeReady());
    Play(R"(
tap @UI/Debug/Panel/Actions/FireMode
tap @UI/Debug/Opener
expect @UI/Debug/Panel inactive
tap @UI/MainMenu/Play
wait 1
expect @UI/CoreGame active
)");
    // The switch was flipped in the menu, before the level was played, so the setting must carry
    // over into the started game and set its creature on fire.
    EXPECT_TRUE(core->ForceFireModeReady());
    ASSERT_TRUE(core->CurrentEater());
    EXPECT_TRUE(core->CurrentEater()->OnFire);
}

TEST_F(ScreensScenarioTest, ATapOnTheQuitPopupsBackdropDoesNotRollTheTongueAndCancelGoesOnPlaying) {
    Play(R"(
wait 0.5
tap @UI/MainMenu/Play
wait 1
expect @UI/CoreGame active
)");
    ASSERT_TRUE(core->CurrentEater() && core->CurrentEater()->tongue);
    int rolls = 0;
    // The listener stays for the whole test, so the touches under the popup and the one after it
    // go to the same counter.
    core->CurrentEater()->tongue->onRollingOut.AddListener([&rolls] { ++rolls; });
    Play(R"(
tap @UI/CoreGame/QuitButton
expect @UI/ConfirmPopup active
hold 270 120 0.3
tap 30 930
tap @UI/ConfirmPopup/Panel/No
wait 0.3
expect @UI/ConfirmPopup inactive
expect @UI/CoreGame active
)");
    EXPECT_EQ(rolls, 0);
    EXPECT_EQ(core->CurrentState(), &core->GS_STARTED);
    // Without the popup a touch plays again.
    Play("hold 270 120 0.3");
    // This touch is at the same spot and as long as the one under the popup, so it was the popup
    // and not the position that kept the tongue in.
    EXPECT_EQ(rolls, 1);
}

TEST_F(ScreensScenarioTest, AfterADeathNoThanksGoesBackToTheMainMenuOnTheSameLevel) {
    Play(R"(
wait 0.5
tap @UI/MainMenu/Play
wait 1
)");
    // Something deadly reaches the creature's mouth.
    game::Eatable* item = nullptr;
    // Takes the first item of the first zone that has one. Once an item is found, the null check
    // on it skips the remaining zones.
    for (const auto& zone : core->CurrentLevel()->zones) {
        if (!item && zone && !zone->eatables.empty()) item = zone->eatables.front().get();
    }
    ASSERT_NE(item, nullptr);
    // The component must be on the item before OnEat is called, since it is what makes this meal
    // fatal. Calling OnEat directly spares the test a real shot.
    item->gameObject().AddComponent<game::Deadly>();
    core->OnEat(*item);
    Play(R"(
wait 0.5
expect @UI/GameOver active
tap @UI/GameOver/QuitButton
wait 0.5
expect @UI/GameOver inactive
expect @UI/CoreGame inactive
expect @UI/MainMenu active
)");
    // Leaving after the death puts the level back into its warm-up, ready to be played again, and
    // the index has not moved.
    EXPECT_EQ(core->CurrentState(), &core->GS_WARMUP);
    EXPECT_EQ(core->LevelIdx(), 0);
}

// The autoplay bot plays the level; the screens after it are tapped by the script.
class LevelEndScenarioTest : public GameScreensFixture {
protected:
    void SetUp() override {
        // Set before the base set-up, so the option already holds while the scene is built.
        engine::LaunchOptions::autoplay = true;
        GameScreensFixture::SetUp();
        // The bot's own menu finger stays out of it, and with it, the ads stay on.
        world.FindObjectOfType<game::AutoplayMenus>()->SetEnabled(false);
    }
    void TearDown() override {
        // The option is static and would otherwise leak into the tests that run after this one.
        engine::LaunchOptions::autoplay = false;
        GameScreensFixture::TearDown();
    }
};

TEST_F(LevelEndScenarioTest, TheMockVideoDoublesTheCoinsAndContinueLeadsToTheNextLevel) {
    Play("wait 0.5\ntap @UI/MainMenu/Play");
    // The bot plays in real frames, so the limit is generous: 10800 frames, three minutes at 60 a
    // second.
    ASSERT_TRUE(FramesUntil([this] { return Active("UI/Finish"); }, 60 * 60 * 3));
    Play("wait 1\nexpect @UI/Finish/DoubleButton active");
    const int32_t coinsBefore = app->GetCurrencies();
    const int32_t won = app->WonCurrency;
    // With nothing won, the doubling check below would hold even if the video paid nothing.
    ASSERT_GT(won, 0);

    Play(R"(
tap @UI/Finish/DoubleButton
wait 5.5
tap @Ads/FakeRewardedVideoAd/Close
wait 1
expect @UI/Finish/DoubleButton inactive
)");
    // The win itself is already in the balance, so the video adds only the rest. With 50 won and a
    // multiplier of 3 it would add 100.
    EXPECT_EQ(app->GetCurrencies(), coinsBefore + won * (app->metaDef->endRVMultiplier - 1));

    Play(R"(
tap @UI/Finish/ContinueButton
wait 0.5
)");
    // The end-of-level interstitial may stand in front of the menu; it closes when done.
    if (Active("Ads/FakeVideoAd")) Play("wait 3.5\ntap @Ads/FakeVideoAd/Close\nwait 0.5");
    Play(R"(
expect @UI/Finish inactive
expect @UI/MainMenu active
tap @UI/MainMenu/Play
wait 0.5
expect @UI/CoreGame active
)");
    EXPECT_EQ(core->LevelIdx(), 1);
    EXPECT_EQ(core->CurrentState(), &core->GS_STARTED);
}

}  // namespace
