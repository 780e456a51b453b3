/*
 * Drives the screen shown after a death, whose continue offer runs against a clock. Show fills the
 * counters and stamps showTime, then Update measures the elapsed time from that stamp and shows or
 * withdraws the offer. Continue and Quit both go through the ads controller, but only Continue
 * needs it: quitting works without one.
 */
#include "game/ui/UIGameOver.h"

#include <cstdint>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Saturating.h"
#include "game/core/CoreController.h"
#include "game/services/VorrelAdsController.h"

namespace game {

void UIGameOver::OnSetup() {
    if (continueBtn) {
        if (auto* button = continueBtn->GetComponentInChildren<engine::Button>(true)) {
            button->onClick.AddListener(this, [this] { Continue(); });
        } else {
            engine::Log::Warning("UIGameOver: continueBtn has no button, the continue offer cannot be taken", this);
        }
    }
    if (quitButton) quitButton->onClick.AddListener(this, [this] { Quit(); });
}

void UIGameOver::Show() {
    UIMenu::Show();
    CoreController* core = Core();
    if (!core) {
        engine::Log::Error("UIGameOver: no appController with a coreGame, nothing to show", this);
        // The offer is hidden before returning, so the button is not left over from an earlier
        // opening.
        SetContinueVisible(false);
        return;
    }
    if (scoreCounter) {
        scoreCounter->Init(0);
        scoreCounter->SetTargetValue(core->Score());
    }
    if (levelCounter) levelCounter->Init(engine::SaturatingAdd(appController->GetPlayerLevel(), 1));
    if (completion) {
        completion->Init(0);
        // The cast drops the fraction, so a ratio of 0.756 shows 75 and 100 appears only once the
        // ratio reaches a full 1.
        completion->SetTargetValue(static_cast<int64_t>(core->CompletionRatio() * 100.0f));
    }
    SetContinueVisible(OfferAvailable());
    showTime = engine::Time::time;
}

// The offer is judged afresh on each update, so it can also appear late, when a video becomes
// ready while time remains. A ratio of exactly 1 still counts as in time.
void UIGameOver::Update() {
    const float duration = appController && appController->metaDef ? appController->metaDef->continueDuration : 0;
    const float elapsed = engine::Time::time - showTime;
    // A duration of zero or less means no time to offer anything (and no division by it).
    const float ratio = duration > 0 ? elapsed / duration : 2;
    if (ratio > 1 || !OfferAvailable()) {
        SetContinueVisible(false);
        return;
    }
    SetContinueVisible(true);
    if (continueGauge) continueGauge->fillAmount = ratio;
    // Adding one before the cast makes a started second count as whole: with a duration of 5 and
    // 1.5 elapsed, 4.5 becomes 4 while 3.5 seconds remain.
    if (continueTimer) continueTimer->Init(static_cast<int64_t>(duration - elapsed + 1));
}

void UIGameOver::Continue() {
    auto* ads = VorrelAdsController::Instance();
    if (!ads) {
        engine::Log::Warning("UIGameOver: no VorrelAdsController, no video to continue with", this);
        return;
    }
    engine::Ref<UIGameOver> self(this);
    ads->DoActionWithRewardedAd(
        [self] {
            // The core game is looked up again when the callback runs, not captured beforehand, so
            // a controller that has lost it by then is simply skipped.
            if (self && self->Core()) self->Core()->Continue();
        },
        [] {});
}

void UIGameOver::Quit() {
    if (auto* ads = VorrelAdsController::Instance()) ads->EndGameAd([] {});
    // The main menu comes back at once; the ad, if one is due, plays over it.
    if (appController) appController->Quit();
}

CoreController* UIGameOver::Core() const { return appController ? appController->coreGame.get() : nullptr; }

bool UIGameOver::OfferAvailable() const {
    const CoreController* core = Core();
    auto* ads = VorrelAdsController::Instance();
    return core && core->CanContinue() && ads && ads->IsRewaredVideoReady();
}

void UIGameOver::SetContinueVisible(bool visible) {
    // Update calls this repeatedly, so SetActive is reached only when the state really changes.
    if (continueBtn && continueBtn->activeSelf() != visible) continueBtn->SetActive(visible);
}

}  // namespace game
