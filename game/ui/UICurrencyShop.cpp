/*
 * Runs the popup that trades a rewarded video for coins. Each opening refreshes the button and the
 * amount on offer, and the popup closes itself when the app controller calls back.
 */
#include "game/ui/UICurrencyShop.h"

#include "engine/core/GameObject.h"

namespace game {

void UICurrencyShop::OnSetup() {
    if (winCurrencyButton) winCurrencyButton->onClick.AddListener(this, [this] { WinCurrencyWithRV(); });
    if (closeButton) closeButton->onClick.AddListener(this, [this] { Hide(); });
}

void UICurrencyShop::Show() {
    UIMenu::Show();
    if (!appController) return;
    if (winCurrencyButton) winCurrencyButton->gameObject().SetActive(appController->CanWinCurrencyWithRV());
    if (currencyToWinCounter && appController->metaDef) currencyToWinCounter->Init(appController->metaDef->currencyRVCount);
}

void UICurrencyShop::WinCurrencyWithRV() {
    if (!appController) return;
    // The callback tests this reference before use rather than relying on a bare this.
    engine::Ref<UICurrencyShop> self(this);
    appController->WinCurrencyWithRV([self](int32_t) {
        if (self) self->Hide();
    });
}

}  // namespace game
