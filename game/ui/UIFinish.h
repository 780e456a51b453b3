#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "game/ui/UIMenu.h"
#include "game/ui/UIRate.h"
#include "game/ui/endscreens/UIEaterRank.h"
#include "toolkit/ui/UIIncrementableCounter.h"

namespace game {

// Opens when a level is cleared: counts up the score and the coins won, offers to multiply the coins
// for a rewarded video, shows the rank progress and, on continue, may ask for a rating and show an
// interstitial before the main menu returns.
class UIFinish : public UIMenu {
    GOBBLER_OBJECT(UIFinish, UIMenu, scoreCounter, levelCounter, currencyWonCounter, currencyDoubleBtn,
                   currencyMultCounter, best, eaterRank, uiRate, continueButton)
public:
    engine::Ref<toolkit::UIIncrementableCounter> scoreCounter;        // optional
    engine::Ref<toolkit::UIIncrementableCounter> levelCounter;        // optional: the next level's number
    engine::Ref<toolkit::UIIncrementableCounter> currencyWonCounter;  // optional
    engine::Ref<engine::GameObject> currencyDoubleBtn;                // optional: its button multiplies
    engine::Ref<toolkit::UIIncrementableCounter> currencyMultCounter; // optional: the multiplier offered
    engine::Ref<engine::GameObject> best;                             // optional: new-best marker
    engine::Ref<UIEaterRank> eaterRank;
    engine::Ref<UIRate> uiRate;
    engine::Ref<engine::Button> continueButton;

    void Show() override;
    void OnSetup() override;
    void Update() override;

    void Continue();
    void DoubleCurrency();

private:
    void SetDoubleVisible(bool visible);
    // After the rating popup (or at once when none is due): the interstitial unless the player
    // just went to rate, then back to the main menu.
    void LeaveAfterRating(bool rated);
};

}  // namespace game
