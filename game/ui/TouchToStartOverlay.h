#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/TextGraphic.h"
#include "game/core/AppController.h"

namespace game {

// Stands in for the main menu until the real screens arrive: the level number and a bobbing
// "tap to play" show while a game waits, a touch starts it, and a win or a loss shows its verdict
// for a short pause before coming back here.
class TouchToStartOverlay : public engine::Behaviour {
    GOBBLER_OBJECT(TouchToStartOverlay, engine::Behaviour, app, hint, bobbing, levelLabel, levelFormat, result,
                   resultLabel, wonText, lostText, returnDelay, bobHeight, bobSpeed)
public:
    engine::Ref<AppController> app;
    engine::Ref<engine::GameObject> hint;      // shown while waiting for the touch
    engine::Ref<engine::Transform> bobbing;    // the part of the hint that bobs
    engine::Ref<engine::TextGraphic> levelLabel;
    std::string levelFormat = "LEVEL {0}";     // {0}: the level number, from 1
    engine::Ref<engine::GameObject> result;    // shown during the pause after a game
    engine::Ref<engine::TextGraphic> resultLabel;
    std::string wonText = "LEVEL COMPLETE!";
    std::string lostText = "TRY AGAIN";
    float returnDelay = 1.5f;                  // real seconds between the end of a game and the menu
    float bobHeight = 20;                      // units of the bobbing object's parent
    float bobSpeed = 3;                        // radians per real second

    // Real time at which the finished game goes back to the menu; negative while none is due.
    float returnAt = -1;
    bool returnAfterWin = false;

    void Start() override;
    void Update() override;

private:
    CoreController* Core() const;
    bool Waiting() const;
    void OnGameFinished(bool won);
    void ShowWaiting(bool waiting);
    void ShowResult(bool shown);

    float bobRestY_ = 0;
};

}  // namespace game
