#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "game/core/AppController.h"
#include "toolkit/pause/PauseController.h"

namespace game {

// Ties the pause controller to the game: a game runs from its start or continue until it is won,
// lost or left. While it is paused the finger is lifted, as the system does to a touch when the
// game goes to the background, and the game's clock stands still.
class GamePause : public engine::Behaviour {
    GOBBLER_OBJECT(GamePause, engine::Behaviour, pauseController, appController)
public:
    engine::Ref<toolkit::PauseController> pauseController;
    engine::Ref<AppController> appController;

    void Awake() override;
    // The tongue and the slow motion set the time scale themselves: while paused, what they set
    // is kept for the resume and the clock held at zero, late in every frame.
    void LateUpdate() override;

private:
    void Freeze();
    void Thaw();
    void StopGame();

    bool frozen_ = false;
    float resumeTimeScale_ = 1;
};

}  // namespace game
