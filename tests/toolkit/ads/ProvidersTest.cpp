/*
 * These tests show ads through several providers with one shared callback, which appends every
 * outcome to `results`, and then check outcomes, readiness and log text. The publisher and
 * monetization providers talk to services held in static backend slots, so the fixture puts both
 * slots back after each test. The fake provider works with panels instantiated from a real prefab,
 * which needs the asset database pointed at the game's assets. Time moves only through
 * `world.Tick`, so each test decides exactly when a video ends or a deferred outcome is delivered.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "toolkit/ads/FakeAdsProvider.h"
#include "toolkit/ads/MonetizationAdsProvider.h"
#include "toolkit/ads/ZemkoAdsProvider.h"
#include "toolkit/brelk/DesktopBrelk.h"

namespace adstest {
namespace {

using toolkit::AdResult;

class ProvidersTest : public ::testing::Test {
protected:
    // Backends sit in static slots and would outlive the fixture, so a backend installed by one
    // test would otherwise serve the next one too. Passing null selects the desktop backend.
    void TearDown() override {
        toolkit::Brelk::SetBackend(nullptr);
        toolkit::MonetizationService::SetBackend(nullptr);
    }
    engine::World world;
    engine::LogCapture log;
    std::vector<AdResult> results;
    // The callback captures the fixture, so every provider or panel given it writes to the same
    // vector, in the order in which the ads end.
    toolkit::AdCallback record = [this](AdResult r) { results.push_back(r); };
};

TEST_F(ProvidersTest, TheDesktopPublisherVideoPlaysForAFewRealSecondsThenEarnsItsReward) {
    // With null, SetBackend hands back the desktop backend now in use. That is what makes the
    // downcast valid and gives access to the length of its simulated video.
    auto& brelk = static_cast<toolkit::DesktopBrelk&>(toolkit::Brelk::SetBackend(nullptr));
    brelk.video.seconds = 2;
    auto* provider = world.CreateGameObject("Zemko")->AddComponent<toolkit::ZemkoAdsProvider>();
    ASSERT_TRUE(provider->RewardedReady());
    provider->ShowRewardedAd(record);
    EXPECT_TRUE(log.Contains("Brelk: ShowRewardedVideo"));
    EXPECT_FALSE(provider->RewardedReady());
    // Five ticks make 1.25 s, short of the two-second video. The next five bring the total to 2.5
    // s, so the reward must arrive somewhere in the second loop.
    for (int i = 0; i < 5; ++i) world.Tick(0.25f);
    EXPECT_TRUE(results.empty());
    for (int i = 0; i < 5; ++i) world.Tick(0.25f);
    EXPECT_EQ(results, std::vector<AdResult>{AdResult::Finished});
    EXPECT_TRUE(provider->InterstitialReady());
}

// A publisher that never grants the reward and ends interstitials at once.
class StingyBrelk : public toolkit::DesktopBrelk {
public:
    bool IsRewardedVideoAvailable() override { return true; }
    void ShowInterstitial(toolkit::Brelk::CompleteAction onComplete, bool) override { onComplete(); }
    // Completes inside the call with false, meaning the video ended without a reward. The provider
    // has to turn that into Failed rather than Finished.
    void ShowRewardedVideo(toolkit::Brelk::RewardAction onComplete) override { onComplete(false); }
};

TEST_F(ProvidersTest, APublisherRewardNotEarnedReadsFailedAndAnEndedInterstitialFinished) {
    toolkit::Brelk::SetBackend(std::make_unique<StingyBrelk>());
    auto* provider = world.CreateGameObject("Zemko")->AddComponent<toolkit::ZemkoAdsProvider>();
    // Both callbacks run before the show calls return, so no tick is needed and `results` keeps
    // the call order.
    provider->ShowRewardedAd(record);
    provider->ShowInterstitialAd(record);
    EXPECT_EQ(results, (std::vector<AdResult>{AdResult::Failed, AdResult::Finished}));
    EXPECT_TRUE(provider->BannerReady());
}

TEST_F(ProvidersTest, MonetizationOutcomesArriveAtTheEndOfTheFrameNotAtOnce) {
    auto& service = static_cast<toolkit::MonetizationService::Desktop&>(toolkit::MonetizationService::SetBackend(nullptr));
    // A video of zero length ends in the first update after it is shown, which leaves the
    // end-of-frame delivery as the only delay under test.
    service.video.seconds = 0;
    engine::GameObject* object = world.CreateGameObject("Monetization");
    // The object is inactive while the component is added, so the provider's start-up waits until
    // the game id is set. Activating it then starts the service, which the banner log line
    // confirms.
    object->SetActive(false);
    auto* provider = object->AddComponent<toolkit::MonetizationAdsProvider>();
    provider->androidGameId = "1234";
    object->SetActive(true);
    EXPECT_TRUE(log.Contains("Monetization banner loaded"));
    EXPECT_TRUE(provider->BannerReady());
    ASSERT_TRUE(provider->InterstitialReady());

    provider->ShowInterstitialAd(record);
    world.Tick(0.016f);  // the service reports during this frame's update; delivered at its end
    EXPECT_EQ(results, std::vector<AdResult>{AdResult::Finished});
}

TEST_F(ProvidersTest, AMonetizationPlacementWithNothingToShowFailsOnce) {
    auto* provider = world.CreateGameObject("Monetization")->AddComponent<toolkit::MonetizationAdsProvider>();
    // No game id: the service was never initialised, so nothing can show.
    EXPECT_FALSE(provider->InterstitialReady());
    provider->ShowRewardedAd(record);
    // A failure is deferred like any other outcome: nothing is reported inside the show call
    // itself.
    EXPECT_TRUE(results.empty());
    world.Tick(0.016f);
    // The second frame would expose an outcome that is delivered again, as `results` must still
    // hold a single entry.
    world.Tick(0.016f);
    EXPECT_EQ(results, std::vector<AdResult>{AdResult::Failed});
}

// The shipped panel, with a two-second video.
class FakeVideoAdTest : public ProvidersTest {
protected:
    // The asset database is shared by the whole process, so its root is remembered before it is
    // replaced. Clearing drops whatever was loaded under the earlier root.
    void SetUp() override {
        previousRoot = db.root();
        db.SetRoot(GOBBLER_ASSETS_DIR);
        db.Clear();
    }
    // This override hides the base version, so it has to call it, or the static ad backends would
    // not be put back.
    void TearDown() override {
        db.Clear();
        db.SetRoot(previousRoot);
        ProvidersTest::TearDown();
    }
    // Loads the panel prefab and configures a fresh copy in the world, so one test can hold
    // several panels with different skip rules while the loaded prefab keeps its own values.
    toolkit::UIFakeVideoAd* Panel(bool canSkip) {
        const engine::GameObject* prefab = db.LoadPrefab("prefabs/ads/FakeVideoAd");
        // The streamed message is evaluated only when the expectation fails, so front() is not
        // called on an empty error list.
        EXPECT_TRUE(db.errors().empty()) << db.errors().front();
        auto* panel = world.Instantiate(*prefab)->GetComponent<toolkit::UIFakeVideoAd>();
        panel->duration = 2;
        panel->canSkip = canSkip;
        return panel;
    }

    engine::AssetDatabase& db = engine::AssetDatabase::Get();
    std::string previousRoot;
};

TEST_F(FakeVideoAdTest, TheFinishButtonAppearsOnceTheDurationHasPassedInRealTime) {
    toolkit::UIFakeVideoAd* panel = Panel(false);
    world.Tick(0.1f);
    engine::Time::timeScale = 0;  // a paused game still lets the video run
    panel->Show(record);
    EXPECT_TRUE(panel->gameObject().activeSelf());
    EXPECT_FALSE(panel->finishButton->activeSelf());
    EXPECT_EQ(panel->countdownText->text, "2");
    // Seven ticks make 1.75 s of the 2 s, so the gauge must stand at 1.75 / 2 = 0.875 with the
    // button still hidden.
    for (int i = 0; i < 7; ++i) world.Tick(0.25f);
    EXPECT_FALSE(panel->finishButton->activeSelf());
    EXPECT_NEAR(panel->gaugeImage->fillAmount, 0.875f, 1e-3f);
    // The extra hundredth takes the total to 2.01 s, so the check doesn't hang on the sum meeting
    // the duration exactly.
    world.Tick(0.26f);
    EXPECT_TRUE(panel->finishButton->activeSelf());
    EXPECT_EQ(panel->countdownText->text, "");

    panel->finishButton->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(results, std::vector<AdResult>{AdResult::Finished});
    EXPECT_FALSE(panel->gameObject().activeSelf());
}

TEST_F(FakeVideoAdTest, SkippingIsRefusedUnlessAllowed) {
    toolkit::UIFakeVideoAd* locked = Panel(false);
    locked->Show(record);
    // Calling Skip directly goes round the button, so the refusal has to come from the method
    // itself.
    locked->Skip();
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(locked->gameObject().activeSelf());

    toolkit::UIFakeVideoAd* open = Panel(true);
    open->Show(record);
    // This time the skip goes through the button's event, which also proves that the button is
    // wired to the panel.
    open->skipButton->onClick.Invoke();
    EXPECT_EQ(results, std::vector<AdResult>{AdResult::Skipped});
    EXPECT_FALSE(open->gameObject().activeSelf());
}

TEST_F(FakeVideoAdTest, TheFakeProviderOpensItsPanelsAndIsReadyOnlyWithThem) {
    auto* provider = world.CreateGameObject("Fake")->AddComponent<toolkit::FakeAdsProvider>();
    provider->fakeVideoAdObj = Panel(true);
    provider->fakeRewardedVideoAdObj = Panel(false);
    ASSERT_TRUE(provider->InterstitialReady());
    ASSERT_TRUE(provider->RewardedReady());
    EXPECT_FALSE(provider->BannerReady());
    provider->ShowRewardedAd(record);
    EXPECT_TRUE(provider->fakeRewardedVideoAdObj->gameObject().activeSelf());
    EXPECT_FALSE(provider->fakeVideoAdObj->gameObject().activeSelf());

    // Without panels the provider is never ready, and a show call fails at once, with no tick. The
    // single entry in `results` is this failure, because the rewarded ad opened above hasn't
    // ended.
    auto* empty = world.CreateGameObject("Bare")->AddComponent<toolkit::FakeAdsProvider>();
    EXPECT_FALSE(empty->InterstitialReady());
    EXPECT_FALSE(empty->RewardedReady());
    empty->ShowRewardedAd(record);
    EXPECT_EQ(results, std::vector<AdResult>{AdResult::Failed});
    EXPECT_TRUE(log.Contains("Fake video ad panel missing"));
}

}  // namespace
}  // namespace adstest
