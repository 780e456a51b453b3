/*
 * Runs the skin shop inside the real game scene, with real assets and a new data folder for each
 * test. SetUp loads the scene, lets it start and opens the shop from the main menu, so every test
 * begins with the shop on screen. Some tests call the panels directly, while others feed pointer
 * or key input that the next world tick picks up. Since fades, snaps and animators need time,
 * checks on them come only after enough frames have run. Expected counts come from the loaded
 * definitions, while the first few skins are assumed to start as one owned and the next two
 * locked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/ui/RectTransform.h"
#include "game/core/AppController.h"
#include "game/ui/UIMainMenu.h"
#include "game/ui/shop/UISkins.h"

namespace {

// The shop of the real game scene, opened from the main menu.
class UISkinsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::ResetForTests();
        // The path is set before the scene loads, so the game finds no earlier record there and
        // the player starts without coins and with the first skin equipped.
        engine::Application::SetPersistentDataPath(dir.path().string());
        db.SetRoot(GOBBLER_ASSETS_DIR);
        // The database is one object shared by the whole process, so assets cached by an earlier
        // test are dropped before loading.
        db.Clear();
        ASSERT_FALSE(db.LoadScene("scenes/Game", world).empty());
        // Gives the scene's objects a few frames to start before the tests use them.
        Run(3);
        app = world.FindObjectOfType<game::AppController>();
        ASSERT_NE(app, nullptr);
        // The scene's own shop, set up by the root at start and opened as the main menu does.
        shop = world.FindObjectOfType<game::UISkins>(true);
        ASSERT_NE(shop, nullptr);
        world.FindObjectOfType<game::UIMainMenu>()->ShowSkins();
        Run(1);
    }
    void TearDown() override { engine::Application::ResetForTests(); }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) world.Tick(1.0f / 60.0f);
    }
    // The index is the position in the skin list. The result is null if that entry is not an
    // Eater.
    game::Eater* Skin(size_t i) { return dynamic_cast<game::Eater*>(app->metaDef->skins[i].get()); }
    // The marks a shop slot shows, as its animator set them.
    static std::string Look(const engine::Component& slot) {
        std::string look;
        // Marks are joined in this fixed order, so a selected locked slot always reads
        // "Highlight+Lock+Shade". A slot with no active mark gives an empty string, and a missing
        // child counts as off.
        for (const char* mark : {"Highlight", "Lock", "Shade", "Tick"}) {
            const engine::Transform* child = slot.transform().Find(mark);
            if (child && child->gameObject().activeSelf()) look += look.empty() ? mark : std::string("+") + mark;
        }
        return look;
    }
    // A finger's tap at the centre of a UI object, as a player gives it.
    void Tap(const engine::Component& target) {
        const engine::Vector2 at = target.GetComponent<engine::RectTransform>()->screenRect().center();
        // Press and release each get a frame of their own. Fed together, the release would replace
        // the press before the UI had read it.
        engine::Input::FeedPointer(true, at);
        Run(1);
        engine::Input::FeedPointer(false, at);
        Run(1);
    }
    static bool Lit(const engine::Component& button) {
        const engine::Transform* lit = button.transform().Find("Lit");
        return lit && lit->gameObject().activeSelf();
    }

    // Declared before the world and therefore destroyed after it, so the folder outlives the game
    // objects that save into it.
    platform_test::TempDir dir;
    engine::AssetDatabase& db = engine::AssetDatabase::Get();
    engine::World world;
    game::AppController* app = nullptr;
    game::UISkins* shop = nullptr;
};

TEST_F(UISkinsTest, OpeningBuildsACarouselSlotPerSkinAndCentresTheCurrentOne) {
    const size_t skinCount = app->metaDef->skins.size();
    ASSERT_EQ(shop->slots.size(), skinCount);
    EXPECT_EQ(shop->characPanel->slots.size(), skinCount);
    ASSERT_TRUE(shop->currentSkinSlot);
    EXPECT_EQ(static_cast<game::ISkinDefinition*>(shop->currentSkinSlot->skinDef.get()), app->GetCurrentSkin());
    EXPECT_TRUE(shop->currentSkinSlot->skinInstance);
    // The shop opens on the character panel.
    EXPECT_EQ(shop->lastPanel.get(), shop->characPanel.get());
}

TEST_F(UISkinsTest, ALockedSkinShowsItsPriceAndBuyingItEquipsIt) {
    game::Eater* locked = Skin(1);
    shop->characPanel->SelectSkin(locked);
    EXPECT_TRUE(shop->characPanel->purchaseButton->gameObject().activeSelf());
    EXPECT_FALSE(shop->characPanel->applyButton->gameObject().activeSelf());
    // The target is checked because the counter may still be counting towards the price.
    EXPECT_EQ(shop->characPanel->purchaseCost->targetValue, locked->GetPurchaseCost());

    shop->characPanel->purchaseButton->onClick.Invoke();  // no coins: nothing changes
    EXPECT_NE(app->GetCurrentSkin(), static_cast<game::ISkinDefinition*>(locked));

    app->Rich();
    // The failed attempt leaves the selection alone, so the same button now buys the same skin.
    shop->characPanel->purchaseButton->onClick.Invoke();
    EXPECT_EQ(app->GetCurrentSkin(), static_cast<game::ISkinDefinition*>(locked));
    EXPECT_TRUE(shop->characPanel->selectedTick->activeSelf());
    EXPECT_FALSE(shop->characPanel->purchaseButton->gameObject().activeSelf());
}

TEST_F(UISkinsTest, AColourAboveTheReachedRankShowsProgressAndCannotBeApplied) {
    shop->OpenPanel(shop->colorPanel.get());
    // With a single colour the last slot would be the one already reached, and nothing would be
    // locked.
    ASSERT_GE(shop->colorPanel->slots.size(), 2u);
    const game::SkinColorVariant high = shop->colorPanel->slots.back()->skinDef;
    shop->colorPanel->SelectSkin(high);
    EXPECT_TRUE(shop->colorPanel->gaugeCont->activeSelf());
    EXPECT_FALSE(shop->colorPanel->applyButton->gameObject().activeSelf());
    // Ranks are stored from 0 and shown from 1. The player has reached rank 0, shown as 1, so a
    // colour with index 4 would read "1/5".
    const std::string expected = "1/" + std::to_string(high.index + 1);
    EXPECT_EQ(shop->colorPanel->rankTxt->text(), expected);

    // Goes past the hidden button to show that the panel itself refuses the colour; the forced
    // rank stays at 0.
    shop->colorPanel->OnApplySkin(high);
    EXPECT_EQ(app->GetCurrentSkinForcedRankIdx(), 0);
}

TEST_F(UISkinsTest, SwipingToAnotherCreatureSelectsItInTheCharacterPanelAndReleaseSnapsIt) {
    engine::Camera& cam = *shop->cam;
    // Both points lie 9 units in front of the camera, one straight ahead and one skinsXDelta to
    // its left. Dragging between them on the screen therefore moves the carousel by exactly one
    // slot.
    const engine::Vector3 start = cam.WorldToScreenPoint(cam.transform().position() + engine::Vector3{0, 0, 9});
    const engine::Vector3 left = cam.WorldToScreenPoint(cam.transform().position() + engine::Vector3{-shop->skinsXDelta, 0, 9});
    Run(30);  // the opening snap ends first
    engine::Input::FeedPointer(true, {start.x, start.y});
    Run(1);
    // The finger stays down and only its position changes, which makes this a drag and not a
    // second press.
    engine::Input::FeedPointer(true, {left.x, left.y});
    Run(1);
    ASSERT_TRUE(shop->currentSkinSlot);
    // The neighbour is already selected while the finger is still down; releasing only snaps the
    // container into place.
    EXPECT_EQ(shop->currentSkinSlot.get(), shop->slots[1].get());
    EXPECT_EQ(shop->characPanel->CurrentSelection->skinDef.get(), Skin(1));

    engine::Input::FeedPointer(false, {left.x, left.y});
    Run(60);
    EXPECT_FLOAT_EQ(shop->skinsContainer->localPosition.x, -shop->skinsXDelta);
}

TEST_F(UISkinsTest, DebugOnlyWeaponsStayOutOfTheWeaponPanel) {
    // Counted from the definitions, so adding a weapon to the assets needs no change here.
    size_t shown = 0;
    for (const auto& weapon : app->metaDef->weapons) {
        if (!dynamic_cast<game::WeaponDef*>(weapon.get())->debugOnly) ++shown;
    }
    EXPECT_EQ(shop->weaponPanel->slots.size(), shown);
}

TEST_F(UISkinsTest, ARankChangeRebuildsTheCarouselWithoutACurrentSlot) {
    app->onRankChange.Invoke(1);
    // The visible shop rebuilds at once and is left without a current slot until GotoCurrentCharac
    // picks the one for the equipped skin.
    EXPECT_FALSE(shop->currentSkinSlot);
    EXPECT_EQ(shop->slots.size(), app->metaDef->skins.size());
    shop->GotoCurrentCharac();
    EXPECT_TRUE(shop->currentSkinSlot);
}

TEST_F(UISkinsTest, AHiddenShopRebuildsTheCarouselOnceWhenItNextShowsNotAtEveryRankChange) {
    shop->Close();
    // Lets the closing fade finish, as the shop stays active until then.
    Run(60);
    ASSERT_FALSE(shop->gameObject().activeInHierarchy());
    // A copy of the references, taken to compare with the list after the events.
    const std::vector<engine::Ref<game::SkinSlot>> before = shop->slots;
    app->onRankChange.Invoke(1);
    app->onForcedRankChange.Invoke(1);
    EXPECT_EQ(shop->slots, before);
    // Equal lists are not enough, since both could refer to destroyed slots, so each one is also
    // checked to be alive.
    for (const auto& slot : before) EXPECT_TRUE(slot) << "a hidden shop destroyed a carousel slot";

    world.FindObjectOfType<game::UIMainMenu>()->ShowSkins();
    Run(1);
    ASSERT_EQ(shop->slots.size(), app->metaDef->skins.size());
    // A different first slot proves that the show rebuilt the carousel instead of reusing the old
    // one.
    EXPECT_NE(shop->slots.front().get(), before.front().get());
    EXPECT_TRUE(shop->currentSkinSlot);
}

TEST_F(UISkinsTest, TheBackKeyLeavesTheShopForTheMainMenuAsTheCloseButtonDoes) {
    // The main menu is inactive while the shop is open, so the search has to include inactive
    // objects.
    auto* mainMenu = world.FindObjectOfType<game::UIMainMenu>(true);
    for (const bool backKey : {true, false}) {
        SCOPED_TRACE(backKey ? "back key" : "close button");
        // In the first pass the shop is still open from SetUp; in the second this reopens it after
        // the back key closed it.
        mainMenu->ShowSkins();
        Run(1);
        if (backKey) {
            engine::Input::FeedBackKey();
            Run(1);
        } else {
            Tap(*shop->closeButton);
        }
        Run(20);  // the shop fades out
        EXPECT_FALSE(shop->gameObject().activeSelf());
        // The shop has a camera of its own, which must go off with it or it would keep rendering
        // the carousel.
        EXPECT_FALSE(shop->cam->enabled());
        EXPECT_TRUE(mainMenu->gameObject().activeSelf());
    }
}

TEST_F(UISkinsTest, SlotsLookLockedOwnedEquippedAndSelected) {
    game::UICharacPanel& panel = *shop->characPanel;
    ASSERT_GE(panel.slots.size(), 3u);
    const auto looks = [&] {
        // The animators apply a changed state during a frame, so one runs before the marks are
        // read.
        Run(1);
        std::vector<std::string> all;
        for (const auto& slot : panel.slots) all.push_back(Look(*slot));
        return std::vector<std::string>(all.begin(), all.begin() + 3);
    };
    EXPECT_EQ(looks(), (std::vector<std::string>{"Highlight+Tick", "Lock+Shade", "Lock+Shade"}));

    Tap(*panel.slots[1]);
    // Selecting moves only the highlight; the tick stays on the equipped skin in slot 0.
    EXPECT_EQ(looks(), (std::vector<std::string>{"Tick", "Highlight+Lock+Shade", "Lock+Shade"}));

    app->Rich();
    Tap(*panel.purchaseButton);
    // Buying also equips: slot 1 loses its lock and shade and takes the tick. Slot 0 is now owned
    // but neither selected nor equipped, so it shows no mark.
    EXPECT_EQ(looks(), (std::vector<std::string>{"", "Highlight+Tick", "Lock+Shade"}));
}

TEST_F(UISkinsTest, ThePurchaseButtonLightsUpWhenTheCoinsCoverThePrice) {
    game::UICharacPanel& panel = *shop->characPanel;
    Tap(*panel.slots[1]);
    EXPECT_FALSE(Lit(*panel.purchaseButton));
    app->Rich();  // as a coin-shop video would, while the shop shows
    // Nothing is tapped again, so the button has to notice the new balance by itself within this
    // frame.
    Run(1);
    EXPECT_TRUE(Lit(*panel.purchaseButton));
}

TEST_F(UISkinsTest, TheOpenTabIsLitAndTheRankShowsTheSelectedCreature) {
    shop->OpenPanel(shop->colorPanel.get());
    Run(1);
    EXPECT_TRUE(Lit(*shop->colorTab));
    EXPECT_FALSE(Lit(*shop->characTab));
    EXPECT_FALSE(Lit(*shop->weaponTab));

    ASSERT_TRUE(shop->selectedRank);
    // The selected creature is at its first rank, index 0, which is displayed as 1.
    EXPECT_EQ(shop->selectedRank->rankNum->currentValue, 1);
    EXPECT_TRUE(shop->selectedRank->rankNum->gameObject().activeSelf());
}

}  // namespace
