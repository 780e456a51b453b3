/*
 * Each frame picks the topmost shown button, waits until that same one has stayed for the look
 * delay, then presses its centre and lifts on the following frame. The screens are looked up once
 * in Start, and later frames read only those references. While the finger is down no other button
 * is considered, so every press gets its lift first.
 */
#include "game/bot/AutoplayMenus.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/ui/RectTransform.h"
#include "game/services/VorrelAdsController.h"

namespace game {

void AutoplayMenus::Awake() {
    if (!engine::LaunchOptions::autoplay) SetEnabled(false);
}

void AutoplayMenus::Start() {
    if (auto* ads = VorrelAdsController::Instance()) ads->disableAds = true;
    // Screens hide by switching off: look for them among the inactive objects too.
    engine::World& w = *world();
    rate_ = w.FindObjectOfType<UIRate>(true);
    finish_ = w.FindObjectOfType<UIFinish>(true);
    gameOver_ = w.FindObjectOfType<UIGameOver>(true);
    mainMenu_ = w.FindObjectOfType<UIMainMenu>(true);
}

bool AutoplayMenus::Shown(const engine::Button* button) {
    return button && button->gameObject().activeInHierarchy() && button->enabled();
}

engine::Button* AutoplayMenus::ButtonToPress() const {
    // Topmost first: the rating prompt opens over the level-end screen.
    for (engine::Button* button : {rate_ ? rate_->noButton.get() : nullptr,
                                   finish_ ? finish_->continueButton.get() : nullptr,
                                   gameOver_ ? gameOver_->quitButton.get() : nullptr,
                                   mainMenu_ ? mainMenu_->playButton.get() : nullptr}) {
        if (Shown(button)) return button;
    }
    return nullptr;
}

void AutoplayMenus::Update() {
    if (pressed_) {
        finger_.Release();
        pressed_ = false;
        // Forgetting the button makes one that is still showing wait out the whole delay again
        // before a second tap.
        seen_.Reset();
        return;
    }
    engine::Button* button = ButtonToPress();
    // No button counts as a change too, so a screen that closes and comes back starts a fresh
    // wait.
    if (button != seen_.get()) {
        seen_ = button;
        seenSince_ = engine::Time::unscaledTime;
        return;
    }
    if (!button || engine::Time::unscaledTime - seenSince_ < lookDelay) return;
    const auto* rect = button->gameObject().GetComponent<engine::RectTransform>();
    if (!rect) return;
    finger_.Press(rect->screenRect().center());
    pressed_ = true;
}

}  // namespace game
