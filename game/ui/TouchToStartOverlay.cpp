#include "game/ui/TouchToStartOverlay.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"

namespace game {

CoreController* TouchToStartOverlay::Core() const { return app ? app->coreGame.get() : nullptr; }

bool TouchToStartOverlay::Waiting() const {
    CoreController* core = Core();
    return core && core->CurrentState() == &core->GS_WARMUP && returnAt < 0;
}

void TouchToStartOverlay::Start() {
    CoreController* core = Core();
    if (!core) {
        engine::Log::Error("TouchToStartOverlay needs an AppController with a CoreController", this);
        return;
    }
    core->onGameEnded.AddListener(this, [this] { OnGameFinished(true); });
    core->onGameOver.AddListener(this, [this] { OnGameFinished(false); });
}

void TouchToStartOverlay::OnGameFinished(bool won) {
    returnAt = engine::Time::unscaledTime + returnDelay;
    returnAfterWin = won;
}

void TouchToStartOverlay::Update() {
    if (!app) return;
    if (returnAt >= 0 && engine::Time::unscaledTime >= returnAt) {
        returnAt = -1;
        // What the level-end screen will do: a rank earned by the win takes effect now.
        if (returnAfterWin) app->ApplyRankChange();
        app->Quit();
    }
    const bool waiting = Waiting();
    if (hint) {
        if (hint->activeSelf() != waiting) hint->SetActive(waiting);
        if (waiting) {
            hint->transform().localPosition.y = bobHeight * std::sin(engine::Time::unscaledTime * bobSpeed);
        }
    }
    if (waiting && engine::Input::pointerDown()) app->Go();
}

}  // namespace game
