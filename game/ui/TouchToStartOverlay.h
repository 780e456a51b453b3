#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "game/core/AppController.h"

namespace game {

// Stands in for the main menu until the real screens arrive: a bobbing hint floats in front of the
// creature while a game waits, a touch starts it, and a win or a loss comes back here after a
// short pause. It draws no text: the hint object is the whole message.
class TouchToStartOverlay : public engine::Behaviour {
    GOBBLER_OBJECT(TouchToStartOverlay, engine::Behaviour, app, hint, returnDelay, bobHeight, bobSpeed)
public:
    engine::Ref<AppController> app;
    engine::Ref<engine::GameObject> hint;  // shown while waiting for the touch
    float returnDelay = 1.5f;              // real seconds between the end of a game and the menu
    float bobHeight = 0.3f;                // world units
    float bobSpeed = 3;                    // radians per real second

    // Real time at which the finished game goes back to the menu; negative while none is due.
    float returnAt = -1;
    bool returnAfterWin = false;

    void Start() override;
    void Update() override;

private:
    CoreController* Core() const;
    bool Waiting() const;
    void OnGameFinished(bool won);
};

}  // namespace game
