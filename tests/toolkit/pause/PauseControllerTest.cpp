/*
 * Drives a pause controller through application pause messages and world ticks, then checks which
 * events fire, in what order, and what the Paused flag says at that moment. The fixture gives each
 * test a new world with one controller and collects its three events in one list, which the tests
 * compare as a whole. A game has to be started before a pause is expected, since the controller
 * ignores the background message otherwise. The platform and the development setting live in
 * static application state, so TearDown resets them for the next test.
 */
#include "toolkit/pause/PauseController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/Application.h"

namespace {

using toolkit::PauseController;

// A quarter of a second is exact in binary, so twelve ticks add up to exactly 3 s without rounding
// error.
constexpr float kPauseFrame = 0.25f;

// Each event writes its name and the Paused flag its listeners see.
class PauseControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::SetPlatform(engine::RuntimePlatform::Android);
        pause = world.CreateGameObject("Pause")->AddComponent<PauseController>();
        pause->onGamePaused.AddListener([this] { Record("paused"); });
        pause->onGameResuming.AddListener([this] { Record("resuming"); });
        pause->onGameResumed.AddListener([this] { Record("resumed"); });
    }
    void TearDown() override { engine::Application::ResetForTests(); }

    // The flag is read while the event is being raised. A plain "paused" therefore means the flag
    // was not yet set, and "resumed (paused)" means it was not yet cleared.
    void Record(const char* event) { events.push_back(std::string(event) + (pause->Paused() ? " (paused)" : "")); }

    engine::World world;
    PauseController* pause = nullptr;
    std::vector<std::string> events;
};

TEST_F(PauseControllerTest, GoingToTheBackgroundPausesOnlyAStartedGame) {
    world.SendApplicationPause(true);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(pause->Paused());

    pause->StartGame();
    world.SendApplicationPause(true);
    world.SendApplicationPause(true);  // told twice, paused once
    EXPECT_EQ(events, std::vector<std::string>{"paused"});
    EXPECT_TRUE(pause->Paused());

    world.SendApplicationPause(false);
    EXPECT_EQ(events, (std::vector<std::string>{"paused", "resumed (paused)"}));
    EXPECT_FALSE(pause->Paused());
}

TEST_F(PauseControllerTest, WithoutAutoResumeTheGameStaysPausedUntilResumeIsCalled) {
    pause->autoResume = false;
    pause->StartGame();
    world.SendApplicationPause(true);
    world.SendApplicationPause(false);
    // Coming back to the foreground must not resume, and this tick shows that no delayed resume
    // follows in the next frame either.
    world.Tick(kPauseFrame);
    EXPECT_TRUE(pause->Paused());
    pause->Resume();
    EXPECT_FALSE(pause->Paused());
    EXPECT_EQ(events, (std::vector<std::string>{"paused", "resumed (paused)"}));
}

TEST_F(PauseControllerTest, TheCountdownRunsOnRealTimeThenResumes) {
    pause->resumingCountdown = 3;
    pause->StartGame();
    // This frame passes before the countdown begins and must not shorten it: the remaining time
    // below still starts at the full 3.
    world.Tick(kPauseFrame);
    world.SendApplicationPause(true);
    world.SendApplicationPause(false);
    EXPECT_TRUE(pause->Resuming());
    EXPECT_TRUE(pause->Paused());
    EXPECT_FLOAT_EQ(pause->ResumingRemainingTime(), 3);

    world.Tick(kPauseFrame);
    EXPECT_FLOAT_EQ(pause->ResumingRemainingTime(), 2.75f);
    for (int i = 0; i < 11; ++i) world.Tick(kPauseFrame);  // exactly 3 s: not yet more than the countdown
    EXPECT_FLOAT_EQ(pause->ResumingRemainingTime(), 0);
    EXPECT_TRUE(pause->Paused());
    // The thirteenth tick reaches 3.25 s, which is past the countdown of 3, so the game resumes
    // here.
    world.Tick(kPauseFrame);
    EXPECT_FALSE(pause->Paused());
    EXPECT_FALSE(pause->Resuming());
    EXPECT_EQ(events, (std::vector<std::string>{"paused", "resuming (paused)", "resumed (paused)"}));
}

TEST_F(PauseControllerTest, ADisabledControllerDoesNotPause) {
    pause->StartGame();
    // The game is started first, so the disabled state is the only reason left for refusing the
    // pause.
    pause->SetEnabled(false);
    pause->Pause();
    EXPECT_FALSE(pause->Paused());
    EXPECT_TRUE(events.empty());
}

TEST_F(PauseControllerTest, StartingOrStoppingAGameClearsPauseAndCountdown) {
    pause->resumingCountdown = 3;
    pause->StartGame();
    pause->Pause();
    pause->Resume();
    // Without a running countdown the checks after StopGame would prove nothing, so the test ends
    // here if it is missing.
    ASSERT_TRUE(pause->Resuming());
    pause->StopGame();
    EXPECT_FALSE(pause->Started() || pause->Paused() || pause->Resuming());
    pause->StartGame();
    EXPECT_TRUE(pause->Started());
    EXPECT_FALSE(pause->Paused() || pause->Resuming());
}

TEST_F(PauseControllerTest, ADesktopDevelopmentRunPausesOnlyWhenAskedTo) {
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    struct Case {
        bool development;
        bool pauseInEditor;
        bool pauses;
    };
    // Of the two development rows, the one with pauseInEditor set pauses; the last row pauses
    // without it, because it is not a development run.
    const Case cases[] = {{true, false, false}, {true, true, true}, {false, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "dev " << c.development << " pauseInEditor " << c.pauseInEditor);
        engine::Application::SetDevelopmentBuild(c.development);
        pause->pauseInEditor = c.pauseInEditor;
        // Nothing resumes the game between rows. Starting it again clears the pause left by the
        // second row, which would otherwise let the third pass by itself.
        pause->StartGame();
        world.SendApplicationPause(true);
        EXPECT_EQ(pause->Paused(), c.pauses);
    }
}

}  // namespace
