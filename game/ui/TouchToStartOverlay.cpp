/*
 * Polls the core controller each frame to show the start hint and to turn a touch into the start
 * of a game. The win and loss events only set a deadline and show the verdict; Update carries out
 * the return once that time has passed.
 */
#include "game/ui/TouchToStartOverlay.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"

namespace game {

namespace {

void SetShown(engine::GameObject* object, bool shown) {
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}

// Replaces the first placeholder only: "LEVEL {0}" with 5 gives "LEVEL 5". A format without one
// comes back unchanged.
std::string FormatLevel(std::string format, int32_t levelNumber) {
    const size_t at = format.find("{0}");
    if (at != std::string::npos) format.replace(at, 3, std::to_string(levelNumber));
    return format;
}

}  // namespace

CoreController* TouchToStartOverlay::Core() const { return app ? app->coreGame.get() : nullptr; }

bool TouchToStartOverlay::Waiting() const {
    CoreController* core = Core();
    // The pending return also counts, so a touch during the verdict cannot start a game.
    return core && core->CurrentState() == &core->GS_WARMUP && returnAt < 0;
}

void TouchToStartOverlay::Start() {
    // Taken once, before Update moves the object, so the bobbing does not drift.
    if (bobbing) bobRestY_ = bobbing->localPosition.y;
    ShowResult(false);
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
    if (resultLabel) resultLabel->text = won ? wonText : lostText;
    ShowResult(true);
}

void TouchToStartOverlay::Update() {
    if (!app) return;
    if (returnAt >= 0 && engine::Time::unscaledTime >= returnAt) {
        // Cleared first, so the return runs once and Waiting can be true again in this same frame.
        returnAt = -1;
        ShowResult(false);
        // What the level-end screen will do: a rank earned by the win takes effect now.
        if (returnAfterWin) app->ApplyRankChange();
        app->Quit();
    }
    const bool waiting = Waiting();
    ShowWaiting(waiting);
    if (waiting && engine::Input::pointerDown()) app->Go();
}

void TouchToStartOverlay::ShowWaiting(bool waiting) {
    SetShown(hint.get(), waiting);
    if (!waiting) return;
    if (levelLabel) levelLabel->text = FormatLevel(levelFormat, Core()->LevelIdx + 1);
    // Swings around the rest height by bobHeight either way, in real time, so game time scale has
    // no effect.
    if (bobbing) bobbing->localPosition.y = bobRestY_ + bobHeight * std::sin(engine::Time::unscaledTime * bobSpeed);
}

void TouchToStartOverlay::ShowResult(bool shown) { SetShown(result.get(), shown); }

}  // namespace game
