#include "game/core/GamePause.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace game {

void GamePause::Awake() {
    CoreController* core = appController ? appController->coreGame.get() : nullptr;
    if (!pauseController || !core) {
        engine::Log::Error("GamePause needs a pauseController and an appController with a coreGame: the game never pauses",
                           this);
        return;
    }
    core->onGameStarted.AddListener(this, [this] { pauseController->StartGame(); });
    core->onGameContinued.AddListener(this, [this] { pauseController->StartGame(); });
    core->onGameOver.AddListener(this, [this] { StopGame(); });
    core->onGameEnded.AddListener(this, [this] { StopGame(); });
    appController->onGameExited.AddListener(this, [this] { StopGame(); });
    pauseController->onGamePaused.AddListener(this, [this] { Freeze(); });
    pauseController->onGameResumed.AddListener(this, [this] { Thaw(); });
}

void GamePause::LateUpdate() {
    if (!frozen_ || engine::Time::timeScale == 0) return;
    resumeTimeScale_ = engine::Time::timeScale;
    engine::Time::timeScale = 0;
}

void GamePause::Freeze() {
    // Lifted first: the tongue turning back sets the time scale that the resume gives back.
    if (appController && appController->coreGame) appController->coreGame->InputUp();
    resumeTimeScale_ = engine::Time::timeScale;
    engine::Time::timeScale = 0;
    frozen_ = true;
}

void GamePause::Thaw() {
    if (!frozen_) return;
    frozen_ = false;
    engine::Time::timeScale = resumeTimeScale_;
}

// A game that ends while paused (an item already on its way to the mouth) hears no resume.
void GamePause::StopGame() {
    pauseController->StopGame();
    Thaw();
}

}  // namespace game
