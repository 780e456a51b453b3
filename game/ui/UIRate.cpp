/*
 * Asks for a rating and reports the outcome to the waiting caller. ShowIfNeeded stores the
 * callback, and both buttons then end in Hide, which delivers the answer.
 */
#include "game/ui/UIRate.h"

#include "game/services/RatingManager.h"

namespace game {

void UIRate::OnSetup() {
    if (rateButton) rateButton->onClick.AddListener(this, [this] { Rate(); });
    if (noButton) noButton->onClick.AddListener(this, [this] { No(); });
}

void UIRate::ShowIfNeeded(Callback onDone) {
    callback = std::move(onDone);
    if (appController && appController->ShouldAskRate()) {
        Show();
    } else {
        // When no rating is due, the caller is answered at once, before this call returns.
        NotifyCallback(false);
    }
}

void UIRate::Show() {
    UIMenu::Show();
    if (appController) appController->RateAsked();
    // Clears the answer of an earlier showing, so closing without rating reports false.
    rated = false;
}

void UIRate::Hide() {
    UIMenu::Hide();
    NotifyCallback(rated);
}

void UIRate::Rate() {
    if (appController) appController->RateAccepted();
    RatingManager::TryOpenRating();
    // Set before Hide, which passes this value on.
    rated = true;
    Hide();
}

void UIRate::No() { Hide(); }

void UIRate::NotifyCallback(bool wasRated) {
    if (!callback) return;
    // Cleared before the call, so a callback that closes the popup again is not called twice.
    Callback pending = std::move(callback);
    callback = nullptr;
    pending(wasRated);
}

void UIRate::AskRating() { Show(); }

}  // namespace game
