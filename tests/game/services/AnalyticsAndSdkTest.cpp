/*
 * Checks what the analytics controller sends, first alone and then in the assembled game, and how
 * the social SDK controller and the enabler behave when created. The analytics tests swap the
 * service's backend for one that writes every call as a line of text into a list owned by the
 * fixture, so order and content are compared in one go. Backends are global, so the fixtures put
 * them back when a test ends. Most analytics tests run a frame first and clear the list, leaving
 * only the calls under test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/core/AppController.h"
#include "game/services/AnalyticsController.h"
#include "game/services/AnalyticsService.h"
#include "game/services/BrelkEnabler.h"
#include "game/services/SocialSdk.h"
#include "game/services/SocialSdkController.h"
#include "tests/game/core/CoreTestSupport.h"
#include "tests/game/meta/MetaTestSupport.h"

namespace metatest {
namespace {

// Keeps every call the analytics controller makes, in order.
class RecordingAnalytics : public game::AnalyticsService::Backend {
    using Status = game::AnalyticsService::ProgressionStatus;

public:
    // A reference to the fixture's list, because the service takes ownership of the backend and
    // the test could not read a list kept inside it. The list must outlive the backend.
    std::vector<std::string>& calls;
    explicit RecordingAnalytics(std::vector<std::string>& calls) : calls(calls) {}

    void Initialize() override { calls.push_back("init"); }
    void ConfigureBuild(const std::string& build) override { calls.push_back("build " + build); }
    // Joins the values into one line in the order given, as in "dims Control A B C".
    void ConfigureAvailableCustomDimensions01(const std::vector<std::string>& values) override {
        std::string call = "dims";
        for (const std::string& value : values) call += " " + value;
        calls.push_back(call);
    }
    void SetCustomDimension01(const std::string& value) override { calls.push_back("dim " + value); }
    void ProgressionEvent(Status status, const std::string& name) override {
        calls.push_back(std::string(game::AnalyticsService::StatusName(status)) + " " + name);
    }
    // The score becomes a third word, so the text shows which overload was called: "Start game"
    // has none, "Fail game 0" has one.
    void ProgressionEvent(Status status, const std::string& name, int32_t score) override {
        calls.push_back(std::string(game::AnalyticsService::StatusName(status)) + " " + name + " " +
                        std::to_string(score));
    }
    void DesignEvent(const std::string& id) override { calls.push_back(id); }
};

class AnalyticsControllerTest : public MetaTest {
protected:
    void SetUp() override {
        MetaTest::SetUp();
        // Installed before the controller exists, so that its very first call is recorded.
        game::AnalyticsService::SetBackend(std::make_unique<RecordingAnalytics>(calls));
        app = world.CreateGameObject("App")->AddComponent<game::AppController>();
        app->metaDef = meta;
        app->savedDataController = controller;
        analytics = world.CreateGameObject("Analytics")->AddComponent<game::AnalyticsController>();
        analytics->app = app;
    }
    void TearDown() override {
        // Takes the recorder out while the list it refers to is still alive.
        game::AnalyticsService::SetBackend(nullptr);
        MetaTest::TearDown();
    }

    std::vector<std::string> calls;
    game::AppController* app = nullptr;
    game::AnalyticsController* analytics = nullptr;
};

TEST_F(AnalyticsControllerTest, StartsTheServiceOnceAndNamesTheBuild) {
    world.Tick(0.016f);
    // Stops here on a short list, since front and back of an empty one are undefined.
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls.front(), "init");
    EXPECT_EQ(calls.back(), "build 0.1");
    EXPECT_NE(world.FindObjectOfType<game::AnalyticsServiceObject>(), nullptr);
}

TEST_F(AnalyticsControllerTest, AServiceObjectPlacedByHandStopsTheStart) {
    // Placed before the first frame, so the controller finds it when it starts and makes no call
    // at all, not even the initialisation.
    world.CreateGameObject("GameAnalytics")->AddComponent<game::AnalyticsServiceObject>();
    world.Tick(0.016f);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(log.Contains(
        "An analytics service object was placed in the scene by hand: remove it, the publisher SDK Brelk manages it"));
}

TEST_F(AnalyticsControllerTest, SkinEventsNameTheSkinAndItsRank) {
    world.Tick(0.016f);
    calls.clear();
    TestSkinDef& bear = skin("Cat");
    // The rank in the event is read from the skin's data, so it is set here by hand.
    app->GetSkinData(bear).lastRank = 1;
    app->onSkinPurchased.Invoke(bear);
    app->onSkinRankUp.Invoke(bear);
    // Sending the event twice gives the same rank both times: reporting does not raise it.
    app->onSkinRankUp.Invoke(bear);
    EXPECT_EQ(calls, (std::vector<std::string>{"SkinPurchased:Cat", "SkinRankUp:Cat:1", "SkinRankUp:Cat:1"}));
}

TEST_F(AnalyticsControllerTest, TheProgressionFollowsTheGame) {
    world.Tick(0.016f);
    calls.clear();
    // The handlers are called directly and no level has been played, so both results carry a score
    // of 0.
    analytics->OnGameStarted();
    analytics->OnGameOver();
    analytics->OnGameEnded();
    EXPECT_EQ(calls, (std::vector<std::string>{"Start game", "Fail game 0", "Complete game 0"}));
}

// The controller in the assembled game: the game's own events and the app's cohort reach it.
class AnalyticsInTheGameTest : public coretest::GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        game::AnalyticsService::SetBackend(std::make_unique<RecordingAnalytics>(calls));
        BuildControllers();
        // Created after the controllers, because it needs the app, and before the app starts, so
        // it is there when the cohort settles.
        world.CreateGameObject("Analytics")->AddComponent<game::AnalyticsController>()->app = app;
        StartApp();
        // One frame lets the controller start, so every test begins with the start calls already
        // in the list.
        Frame();
    }
    void TearDown() override {
        game::AnalyticsService::SetBackend(nullptr);
        GameSceneTest::TearDown();
    }

    std::vector<std::string> calls;
};

TEST_F(AnalyticsInTheGameTest, TheCohortIsDeclaredSentAtStartAndSentAgainWhenItChanges) {
    const std::string cohort = provider->GetPlayerCohort();
    ASSERT_FALSE(cohort.empty());
    // The possible values must be declared before one of them is chosen, and the build comes last.
    EXPECT_EQ(calls, (std::vector<std::string>{"init", "dims Control A B C", "dim " + cohort, "build 0.1"}));
    calls.clear();
    app->ForceCohort("B");
    // A change sends only the new value; the declaration is not repeated.
    EXPECT_EQ(calls, (std::vector<std::string>{"dim B"}));
}

TEST_F(AnalyticsInTheGameTest, LostAndWonLevelsReportTheScoreOfThatMoment) {
    calls.clear();
    app->Go();
    // Scores are written straight into the core, with different values for the two events, so a
    // stale or remembered score would show.
    core->score_ = 42;
    core->EnterState(core->GS_GAME_OVER);
    // Brings the lost game back into play, so the same run can also be won.
    core->Continue();
    core->score_ = 57;
    // The staged core reports itself idle through this flag, and the next frame then ends the
    // level.
    core->idle = true;
    Frame();
    ASSERT_EQ(State(), &core->GS_LEVEL_ENDED);
    EXPECT_EQ(calls, (std::vector<std::string>{"Start game", "Fail game 42", "Complete game 57"}));
}

class SocialSdkControllerTest : public ::testing::Test {
protected:
    // The backend outlives a single test, so it is put back to the default each time.
    void TearDown() override { game::SocialSdk::SetBackend(nullptr); }
    engine::World world;
    engine::LogCapture log;
    // Setting no backend selects the built-in desktop one and returns it, which is what makes this
    // cast valid. It runs for each test before the body.
    game::SocialSdk::Desktop& sdk = static_cast<game::SocialSdk::Desktop&>(game::SocialSdk::SetBackend(nullptr));
};

TEST_F(SocialSdkControllerTest, ReportsAnActivationAtCreationAndAtEachResumeOnly) {
    world.CreateGameObject("Social")->AddComponent<game::SocialSdkController>();
    EXPECT_TRUE(sdk.initialized);
    EXPECT_EQ(sdk.activations, 1);
    EXPECT_TRUE(log.Contains("Social SDK initialised on creation"));
    // Going into the pause must not count; only coming back raises the number, from 1 to 2.
    world.SendApplicationPause(true);
    EXPECT_EQ(sdk.activations, 1);
    world.SendApplicationPause(false);
    EXPECT_EQ(sdk.activations, 2);
    EXPECT_TRUE(log.Contains("Social SDK activated on resume"));
}

TEST(BrelkEnablerTest, SwitchesItsObjectsOffAtCreation) {
    engine::World world;
    engine::GameObject* banner = world.CreateGameObject("Banner");
    engine::GameObject* object = world.CreateGameObject("Enabler");
    // Kept inactive while its list is filled, so the component wakes with the list complete when
    // the object is activated.
    object->SetActive(false);
    // The empty entry checks that a gap in the list is passed over without a crash.
    object->AddComponent<game::BrelkEnabler>()->objetsToEnable = {banner, nullptr};
    object->SetActive(true);
    EXPECT_FALSE(banner->activeSelf());
}

}  // namespace
}  // namespace metatest
