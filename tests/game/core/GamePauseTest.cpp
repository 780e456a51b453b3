#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/core/GamePause.h"
#include "tests/game/core/CoreTestSupport.h"

namespace {

// The game scene with its pause: the controller reacts to the application going away and coming
// back, the game's flow says when a game runs.
class GamePauseTest : public coretest::GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        Build();
        engine::GameObject* object = world.CreateGameObject("Pause");
        object->SetActive(false);
        pause = object->AddComponent<toolkit::PauseController>();
        auto* link = object->AddComponent<game::GamePause>();
        link->pauseController = pause;
        link->appController = app;
        object->SetActive(true);
        Frame();
    }
    void GoAway() { world.SendApplicationPause(true); }
    void ComeBack() { world.SendApplicationPause(false); }

    toolkit::PauseController* pause = nullptr;
};

TEST_F(GamePauseTest, AGameGoingAwayLiftsTheFingerAndStopsTheClockUntilItComesBack) {
    app->Go();
    engine::Time::timeScale = 0.25f;  // the tongue is out in slow motion
    GoAway();
    EXPECT_TRUE(pause->Paused());
    EXPECT_EQ(core->stops, 1);
    EXPECT_EQ(engine::Time::timeScale, 0);

    Frame();
    engine::Time::timeScale = 1;  // the tongue back, as its roll-in sets it
    Frame();
    EXPECT_EQ(engine::Time::timeScale, 0);

    ComeBack();
    EXPECT_FALSE(pause->Paused());
    EXPECT_EQ(engine::Time::timeScale, 1);
}

TEST_F(GamePauseTest, OutsideAGameGoingAwayPausesNothing) {
    GoAway();  // on the main menu
    EXPECT_FALSE(pause->Paused());
    EXPECT_EQ(engine::Time::timeScale, 1);

    app->Go();
    core->EnterState(core->GS_GAME_OVER);  // the game-over screen
    GoAway();
    EXPECT_FALSE(pause->Paused());
    EXPECT_EQ(core->stops, 0);
}

TEST_F(GamePauseTest, AGameLostWhilePausedGivesTheClockBack) {
    app->Go();
    GoAway();
    core->EnterState(core->GS_GAME_OVER);  // an item already on its way to the mouth
    EXPECT_FALSE(pause->Paused());
    EXPECT_EQ(engine::Time::timeScale, 1);
    Frame();
    EXPECT_EQ(engine::Time::timeScale, 1);
}

}  // namespace
