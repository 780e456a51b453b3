#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ui/UIMenu.h"
#include "toolkit/ui/UIIncrementableCounter.h"

namespace game {

class CoreController;

// Opens when the creature dies: score, level and completion, and for a limited time one continue
// per level in exchange for a rewarded video.
class UIGameOver : public UIMenu {
    GOBBLER_OBJECT(UIGameOver, UIMenu, scoreCounter, levelCounter, completion, continueBtn, continueGauge,
                   continueTimer, showTime, quitButton)
public:
    engine::Ref<toolkit::UIIncrementableCounter> scoreCounter;   // optional
    engine::Ref<toolkit::UIIncrementableCounter> levelCounter;   // optional: player level + 1
    engine::Ref<toolkit::UIIncrementableCounter> completion;     // optional: whole percent
    engine::Ref<engine::GameObject> continueBtn;  // the offer; its button continues
    engine::Ref<engine::Image> continueGauge;     // elapsed share of the offer's time
    engine::Ref<toolkit::UIIncrementableCounter> continueTimer;  // optional: whole seconds left
    float showTime = 0;  // game time at which the screen opened
    engine::Ref<engine::Button> quitButton;

    void Show() override;
    void OnSetup() override;
    void Update() override;

    // Watch a video, then play on from where the creature died.
    void Continue();
    void Quit();

private:
    CoreController* Core() const;
    // The offer stands while a continue is left and a video could be shown.
    bool OfferAvailable() const;
    void SetContinueVisible(bool visible);
};

}  // namespace game
