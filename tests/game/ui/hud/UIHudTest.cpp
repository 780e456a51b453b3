/*
 * Drives the real HUD prefab through the app's and the core's events and checks the coin counter,
 * the coin icons that fly to it, the shop button and the log. The fixture banks 25 coins and loads
 * the prefab but leaves it asleep. Each test calls Wake itself, so it can first swap references
 * such as the shop or the app controller. Changing the saved coins alone moves nothing on screen:
 * the HUD reacts when an event is invoked or one of its methods is called.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "game/meta/SavedDataTUType.h"
#include "game/ui/UICurrencyShop.h"
#include "game/ui/UIHud.h"
#include "tests/game/ui/hud/HudTestSupport.h"

namespace hudtest {
namespace {

using game::SavedDataTUType;

class UIHudTest : public HudSceneTest {
protected:
    void SetUp() override {
        HudSceneTest::SetUp();
        Coins(25);
        hudObject = Screen("prefabs/ui/Hud");
        ASSERT_NE(hudObject, nullptr);
        hud = hudObject->GetComponent<game::UIHud>();
        ASSERT_NE(hud, nullptr);
        hud->appController = app;
    }
    void Coins(int64_t count) { saved->SavedData().inventory.SetCount(SavedDataTUType::CURRENCY, count); }
    // Child 0 is that mark, so the icons sit at indices 1 to Icons(), which is where the tests
    // look them up.
    int Icons() const { return hud->spawnCont->childCount() - 1; }  // the coins' landing mark stays

    engine::GameObject* hudObject = nullptr;
    game::UIHud* hud = nullptr;
};

TEST_F(UIHudTest, TheCounterStartsOnThePlayersCoinsAndCountsToEveryChange) {
    Wake(*hudObject);
    EXPECT_EQ(hud->currency->currentValue, 25);
    Coins(40);
    app->onCurrenciesChanged.Invoke();
    EXPECT_EQ(hud->currency->targetValue, 40);
    // No frame has run since the event, so the counter has its new target but has not started
    // moving.
    EXPECT_EQ(hud->currency->currentValue, 25) << "it counts there instead of jumping";
}

TEST_F(UIHudTest, ARewardedVideoWinScattersOneCoinPerUnitAroundTheContainer) {
    Wake(*hudObject);
    Coins(35);  // the app banks the win before it tells the HUD
    app->onWonCurrencyWithRV.Invoke(10);

    ASSERT_EQ(Icons(), 10);
    for (int i = 1; i <= 10; ++i) {
        engine::Transform* icon = hud->spawnCont->GetChild(i);
        EXPECT_TRUE(icon->gameObject().activeSelf());
        EXPECT_LE(std::abs(icon->localPosition.x), hud->spawnRandomRange);
        EXPECT_LE(std::abs(icon->localPosition.y), hud->spawnRandomRange);
        // Each icon's counter holds the whole win of 10, not its own share of 1.
        EXPECT_EQ(icon->GetComponent<toolkit::UIIncrementableCounter>()->currentValue, 10);
    }
    EXPECT_NE(hud->spawnCont->GetChild(1)->localPosition, hud->spawnCont->GetChild(2)->localPosition);
    // The win is already in the balance: 25 + 10 = 35. Adding it again on arrival would give 45.
    EXPECT_EQ(hud->currency->targetValue, 35);
}

TEST_F(UIHudTest, NoCoinsNoIconsAndTheCounterStaysPut) {
    Wake(*hudObject);
    // A balance other than the 25 on display makes an unwanted refresh visible, as the target
    // would become 99.
    Coins(99);
    for (int32_t count : {0, -3}) hud->OnEatCurrency(count, nullptr, false);
    EXPECT_EQ(Icons(), 0);
    EXPECT_EQ(hud->currency->targetValue, 25);
}

TEST_F(UIHudTest, CoinsEatenWhileHiddenWaitUnderTheHudAndFlyHomeOnceItShows) {
    Wake(*hudObject);
    hudObject->SetActive(false);
    engine::Transform* coin = &world.CreateGameObject("Coin")->transform();
    core->onEatCurrency.Invoke(1, coin, false);  // the app banks it first
    ASSERT_EQ(Icons(), 1);
    engine::GameObject& icon = hud->spawnCont->GetChild(1)->gameObject();
    EXPECT_TRUE(icon.activeSelf());
    EXPECT_FALSE(icon.activeInHierarchy());
    EXPECT_EQ(hud->currency->targetValue, 26);

    // The same 60 frames run hidden and then shown, so visibility alone explains the different
    // result.
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_EQ(Icons(), 1) << "nothing flies while the HUD is hidden";
    hudObject->SetActive(true);
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_EQ(Icons(), 0) << "the coin reached the counter and went back to its pool";
}

TEST_F(UIHudTest, TheShopButtonOpensTheCoinShop) {
    engine::GameObject* shopObject = world.CreateGameObject("CurrencyShop", &canvas->transform());
    // Starting inactive means that only the click can have made it active at the end.
    shopObject->SetActive(false);
    hud->shop = shopObject->AddComponent<game::UICurrencyShop>();
    hud->shop->Setup(app);
    Wake(*hudObject);
    hud->shopButton->onClick.Invoke();
    EXPECT_TRUE(shopObject->activeSelf());
}

TEST_F(UIHudTest, AHudWithoutTheAppSaysSoAndStaysQuiet) {
    // The capture starts before Wake, so it holds what waking logs as well as what OpenShop logs.
    engine::LogCapture log;
    hud->appController = nullptr;
    Wake(*hudObject);
    hud->OpenShop();
    EXPECT_TRUE(log.Contains("UIHud: no appController set, the coin counter will not follow the player"));
    EXPECT_TRUE(log.Contains("UIHud: no coin shop set, the shop button does nothing"));
}

}  // namespace
}  // namespace hudtest
