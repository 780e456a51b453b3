/*
 * Checks the confirm popup, the coin shop and the rating request, each with a fixture of its own
 * on top of ScreenTest. The screens are built in code with only the buttons and counters they
 * need, and the tests show them, click and look at what came out. Results are read from recorded
 * callbacks, the active flag of the screen and the saved record. Most checks follow a click
 * directly, because the popups act within the click and need no further frame.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Input.h"
#include "game/services/RatingManager.h"
#include "game/services/VorrelAdsController.h"
#include "game/ui/UIConfirmPopup.h"
#include "game/ui/UICurrencyShop.h"
#include "game/ui/UIRate.h"
#include "tests/game/ui/mainmenu/MainMenuTestSupport.h"
#include "toolkit/ui/menus/UIMenusController.h"

namespace mainmenutest {
namespace {

class UIConfirmPopupTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // Components added below an inactive object stay asleep, so the popup wakes with both
        // buttons already wired. The tick at the end gives the controller and the popup their
        // first frame before a test shows anything.
        ui->SetActive(false);
        menus = ui->AddComponent<toolkit::UIMenusController>();
        popup = Screen<game::UIConfirmPopup>("Confirm");
        popup->confirmButton.Reset(MakeButton("Yes"));
        popup->cancelButton.Reset(MakeButton("No"));
        ui->SetActive(true);
        world.Tick(0.02f);
    }

    toolkit::UIMenusController* menus = nullptr;
    game::UIConfirmPopup* popup = nullptr;
};

TEST_F(UIConfirmPopupTest, EachAnswerRunsItsOwnActionAndClosesThePopup) {
    const struct {
        const char* label;
        // False in all three cases, so the back key case proves that the popup answers the key
        // without help from this flag.
        bool hideOnBack;
        std::function<void()> answer;
        std::vector<std::string> ran;
    } cases[] = {
        {"yes", false, [this] { Click(*popup->confirmButton); }, {"confirm"}},
        {"no", false, [this] { Click(*popup->cancelButton); }, {"cancel"}},
        {"back key, not hidden on back by the menu", false,
         [this] {
             // Feeding the key only queues it; the tick after it is what delivers it to the menus.
             engine::Input::FeedBackKey();
             world.Tick(0.02f);
         },
         {"cancel"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        popup->hideOnBack = c.hideOnBack;
        // The same popup is shown three times, so the list starts empty each time. An action kept
        // from an earlier Show would turn up here, for example "confirm" in the "no" case.
        std::vector<std::string> ran;
        popup->Show([&] { ran.push_back("confirm"); }, [&] { ran.push_back("cancel"); });
        ASSERT_TRUE(popup->gameObject().activeSelf());
        c.answer();
        EXPECT_EQ(ran, c.ran);
        EXPECT_FALSE(popup->gameObject().activeSelf());
        // Closing must also take the popup off the controller's stack, since the next case shows
        // it again through the same controller.
        EXPECT_TRUE(menus->popupStack.empty());
    }
}

TEST_F(UIConfirmPopupTest, WithoutActionsTheAnswersOnlyClose) {
    // Both actions are empty, so the popup has to check them before it calls them. It is shown a
    // second time because the back key has closed it, and the confirm path needs an open popup
    // too.
    popup->Show(nullptr, nullptr);
    EXPECT_TRUE(popup->OnBack());
    EXPECT_FALSE(popup->gameObject().activeSelf());
    popup->Show(nullptr, nullptr);
    popup->OnConfirm();
    EXPECT_FALSE(popup->gameObject().activeSelf());
}

class UICurrencyShopTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        shop = Screen<game::UICurrencyShop>("CurrencyShop");
        winButton = MakeButton("Win");
        shop->winCurrencyButton.Reset(winButton);
        shop->currencyToWinCounter.Reset(
            world.CreateGameObject("Amount", &shop->transform())->AddComponent<toolkit::UIIncrementableCounter>());
        shop->Setup(app);
        // Hidden from the start, so a test sees the shop open only through Show.
        shop->gameObject().SetActive(false);
    }

    game::UICurrencyShop* shop = nullptr;
    engine::Button* winButton = nullptr;
};

TEST_F(UICurrencyShopTest, TheButtonIsHiddenWhenNoRewardedVideoIsReady) {
    // This test creates no ads controller, so no video can be ready. The amount to win is filled
    // in all the same.
    shop->Show();
    EXPECT_FALSE(winButton->gameObject().activeSelf());
    EXPECT_EQ(shop->currencyToWinCounter->currentValue, meta->currencyRVCount);
}

TEST_F(UICurrencyShopTest, TheShopClosesOnceTheVideoIsOverEvenWhenItPaidNothing) {
    // Development builds offer the video; with no ad network behind it the video fails.
    engine::Application::SetDevelopmentBuild(true);
    world.CreateGameObject("Ads")->AddComponent<game::VorrelAdsController>();
    const int64_t before = app->GetCurrencies();
    std::vector<int32_t> won;
    app->onWonCurrencyWithRV.AddListener([&](int32_t amount) { won.push_back(amount); });

    // Show settles whether the button is visible, with no frame in between, so the build flag and
    // the ads controller must be in place before it.
    shop->Show();
    ASSERT_TRUE(winButton->gameObject().activeSelf());
    // No frame runs between the click and the checks: the failed video is reported back and the
    // shop closes within the click.
    Click(*winButton);
    EXPECT_FALSE(shop->gameObject().activeSelf());
    EXPECT_TRUE(won.empty());
    EXPECT_EQ(app->GetCurrencies(), before);
}

class UIRateTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // Addresses are collected here instead of being opened. The platform set next must have an
        // entry in the configuration, or there would be no store address to find.
        engine::Application::SetUrlOpener([this](const std::string& url) { opened.push_back(url); });
        engine::Application::SetPlatform(engine::RuntimePlatform::Android);
        conf.platformsConf = {{engine::RuntimePlatform::Android, "market://details?id=gobbler"}};
        world.CreateGameObject("Rating")->AddComponent<game::RatingManager>()->conf = &conf;
        // A first request is due from level 3 on: the tests use level 1 for "not due" and level 3
        // for "due".
        meta->askRateMinLevel = 3;
        meta->askRateAgainDeltaLevel = 5;
        rate = Screen<game::UIRate>("Rate");
        rate->rateButton.Reset(MakeButton("RateNow"));
        rate->noButton.Reset(MakeButton("Later"));
        rate->Setup(app);
        rate->gameObject().SetActive(false);
    }
    void SetPlayerLevel(int64_t level) { record().inventory.SetCount(game::SavedDataTUType::LEVEL_IDX, level); }
    game::UIRate::Callback Recorder() {
        return [this](bool rated) { reports.push_back(rated); };
    }

    // The rating manager only points at this configuration, so the fixture keeps it.
    game::RatingConf conf;
    game::UIRate* rate = nullptr;
    std::vector<std::string> opened;
    // One entry per call of the callback, so comparing the whole list checks how often it was
    // called as well as the answer.
    std::vector<bool> reports;
};

TEST_F(UIRateTest, WhenNoRatingIsDueTheCallerHearsNoAtOnceAndNothingShows) {
    SetPlayerLevel(1);
    rate->ShowIfNeeded(Recorder());
    EXPECT_EQ(reports, std::vector<bool>{false});
    EXPECT_FALSE(rate->gameObject().activeSelf());
    // Still -1: a request that was not shown does not count as asked.
    EXPECT_EQ(record().rateAskedLevel, -1);
}

TEST_F(UIRateTest, RatingOpensTheStoreRecordsTheAcceptanceAndReportsYesOnce) {
    SetPlayerLevel(3);
    rate->ShowIfNeeded(Recorder());
    ASSERT_TRUE(rate->gameObject().activeSelf());
    // The level is recorded as soon as the popup shows, before the player answers.
    EXPECT_EQ(record().rateAskedLevel, 3);
    EXPECT_TRUE(reports.empty());

    Click(*rate->rateButton);
    EXPECT_EQ(opened, std::vector<std::string>{"market://details?id=gobbler"});
    // Accepting replaces the level 3 stored above with -2, which is no level at all.
    EXPECT_EQ(record().rateAskedLevel, -2);
    EXPECT_FALSE(rate->gameObject().activeSelf());
    rate->Hide();  // a hide-all of the menus after the player closed it
    EXPECT_EQ(reports, std::vector<bool>{true});
}

TEST_F(UIRateTest, RefusingReportsNoAndTheNextShowStartsUnrated) {
    SetPlayerLevel(3);
    rate->ShowIfNeeded(Recorder());
    Click(*rate->noButton);
    EXPECT_EQ(reports, std::vector<bool>{false});
    EXPECT_TRUE(opened.empty());

    // Puts the flag where an earlier yes would leave it. AskRating has to clear it, or a later
    // refusal would be taken for a rating.
    rate->rated = true;
    rate->AskRating();  // shown without anyone waiting
    EXPECT_FALSE(rate->rated);
    rate->No();
    // The callback was used up by the first answer, so this second No has nobody to tell and the
    // list keeps its single entry.
    EXPECT_EQ(reports, std::vector<bool>{false});
}

}  // namespace
}  // namespace mainmenutest
