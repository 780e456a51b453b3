/*
 * Runs the caller's callback for the button pressed and then hides; the back key takes the cancel
 * path.
 */
#include "game/ui/UIConfirmPopup.h"

namespace game {

void UIConfirmPopup::Awake() {
    if (confirmButton) confirmButton->onClick.AddListener(this, [this] { OnConfirm(); });
    if (cancelButton) cancelButton->onClick.AddListener(this, [this] { OnCancel(); });
}

void UIConfirmPopup::Show(Action confirm, Action cancel) {
    // Both callbacks are replaced on each call, so an answer to an earlier question cannot run
    // again.
    OnConfirmCallback = std::move(confirm);
    OnCancelCallback = std::move(cancel);
    UIMenu::Show();
}

void UIConfirmPopup::OnConfirm() {
    if (OnConfirmCallback) OnConfirmCallback();
    Hide();
}

void UIConfirmPopup::OnCancel() {
    if (OnCancelCallback) OnCancelCallback();
    Hide();
}

bool UIConfirmPopup::OnBack() {
    OnCancel();
    return true;
}

}  // namespace game
