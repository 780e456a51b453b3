#pragma once
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "game/ui/UIMenu.h"
#include "toolkit/ui/UIIncrementableCounter.h"

namespace game {

// Free coins for a rewarded video. The coins themselves, the counter and the flying icons are the
// HUD's business: it hears the app controller's currency events.
class UICurrencyShop : public UIMenu {
    GOBBLER_OBJECT(UICurrencyShop, UIMenu, winCurrencyButton, currencyToWinCounter, closeButton)
public:
    engine::Ref<engine::Button> winCurrencyButton;
    engine::Ref<toolkit::UIIncrementableCounter> currencyToWinCounter;
    engine::Ref<engine::Button> closeButton;  // optional: closes the popup without a video

    void OnSetup() override;
    void Show() override;
    void WinCurrencyWithRV();
};

}  // namespace game
