/*
 * Tracks whether a game is started, paused or counting down, and raises an event at each pause
 * step. Going to the background leads to Pause; coming back leads to Resume, which finishes at
 * once or starts a countdown that Update watches until it calls Resumed. A paused game stays
 * paused through the countdown, which runs on unscaled time and so does not depend on the time
 * scale.
 */
#include "toolkit/pause/PauseController.h"

#include "engine/core/Time.h"
#include "engine/platform/Application.h"

namespace toolkit {

float PauseController::ResumingElapsed() const { return engine::Time::unscaledTime - resumingTime; }

float PauseController::ResumingRemainingTime() const {
    const float elapsed = ResumingElapsed();
    // With a countdown of 3 and 1.2 seconds gone, 1.8 remain; past 3 the result is 0, not a
    // negative number.
    return elapsed > static_cast<float>(resumingCountdown) ? 0.0f : static_cast<float>(resumingCountdown) - elapsed;
}

void PauseController::StartGame() {
    // Starting raises no event and drops a pause or countdown left from before.
    resuming_ = false;
    started_ = true;
    paused_ = false;
}

void PauseController::StopGame() {
    resuming_ = false;
    started_ = false;
    paused_ = false;
}

// The flags change after the events, so listeners still see the state being left.
void PauseController::Pause() {
    if (!enabled() || !started_) return;
    // Cancels a running countdown; otherwise Update would resume the game that was just paused.
    resuming_ = false;
    onGamePaused.Invoke();
    paused_ = true;
}

void PauseController::Resume() {
    if (resumingCountdown <= 0) {
        Resumed();
        return;
    }
    resuming_ = true;
    onGameResuming.Invoke();
    resumingTime = engine::Time::unscaledTime;
}

void PauseController::Resumed() {
    resuming_ = false;
    onGameResumed.Invoke();
    paused_ = false;
}

bool PauseController::RunsInEditor() {
    return engine::Application::platform() == engine::RuntimePlatform::LinuxPlayer &&
           engine::Application::isDevelopmentBuild();
}

void PauseController::Update() {
    // The comparison is strict: a countdown of 3 ends in the first update more than 3 seconds
    // after its start.
    if (resuming_ && ResumingElapsed() > static_cast<float>(resumingCountdown)) Resumed();
}

void PauseController::OnApplicationPause(bool paused) {
    if (!pauseInEditor && RunsInEditor()) return;
    if (paused) {
        if (!paused_ && started_) Pause();
    } else if (paused_ && started_ && autoResume) {
        Resume();
    }
}

}  // namespace toolkit
