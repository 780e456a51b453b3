#pragma once
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/reflect/Reflect.h"

namespace toolkit {

// Turns the application going to the background and coming back into the game's pause and resume,
// with an optional countdown before play goes on. The scene decides which of its events start and
// stop a game and who listens to the three pause events.
class PauseController : public engine::Behaviour {
    GOBBLER_OBJECT(PauseController, engine::Behaviour, pauseInEditor, resumingCountdown, autoResume)
public:
    bool pauseInEditor = false;    // also pause a development run on the desktop
    int32_t resumingCountdown = 0;  // seconds; 0 or less resumes at once
    bool autoResume = true;

    engine::Event<> onGamePaused;
    engine::Event<> onGameResuming;  // the countdown starts
    engine::Event<> onGameResumed;

    float resumingTime = 0;  // unscaled time the countdown started at

    bool Started() const { return started_; }
    bool Paused() const { return paused_; }
    bool Resuming() const { return resuming_; }
    // Seconds of countdown left; 0 once it has run out.
    float ResumingRemainingTime() const;

    void StartGame();
    void StopGame();
    void Pause();
    void Resume();
    void Resumed();

    // Where we develop, the window going to the background is usually the debugger or another tool.
    static bool RunsInEditor();

    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    float ResumingElapsed() const;

    bool started_ = false;
    bool paused_ = false;
    bool resuming_ = false;
};

}  // namespace toolkit
