/*
 * Fills the cleared-level screen and leads the player out of it. Show takes the results from the
 * app controller and its core game, and Update keeps following the won coins, so a multiplied
 * amount needs no extra push from DoubleCurrency. Leaving runs in one direction: Continue settles
 * the rank, the rating popup answers, and LeaveAfterRating quits the level and hides the screen.
 */
#include "game/ui/UIFinish.h"

#include "engine/core/Log.h"
#include "engine/math/Saturating.h"
#include "game/core/CoreController.h"
#include "game/services/VorrelAdsController.h"

namespace game {

void UIFinish::OnSetup() {
    if (currencyDoubleBtn) {
        if (auto* button = currencyDoubleBtn->GetComponentInChildren<engine::Button>(true)) {
            button->onClick.AddListener(this, [this] { DoubleCurrency(); });
        } else {
            engine::Log::Warning("UIFinish: currencyDoubleBtn has no button, the coins cannot be multiplied", this);
        }
    }
    if (continueButton) continueButton->onClick.AddListener(this, [this] { Continue(); });
    if (eaterRank) eaterRank->Setup(appController.get());
}

void UIFinish::Show() {
    UIMenu::Show();
    if (!appController || !appController->coreGame || !appController->metaDef) {
        engine::Log::Error("UIFinish: no appController with a coreGame and a metaDef, nothing to show", this);
        return;
    }
    const int32_t score = appController->coreGame->Score();
    if (scoreCounter) {
        // Init puts the counter at zero first, so setting the target makes it climb from there on
        // each opening instead of from the last level's score.
        scoreCounter->Init(0);
        scoreCounter->SetTargetValue(score);
    }
    // The win has already raised the player level, so this is the number of the level to come.
    if (levelCounter) levelCounter->Init(engine::SaturatingAdd(appController->GetPlayerLevel(), 1));
    if (currencyWonCounter) {
        currencyWonCounter->Init(0);
        currencyWonCounter->SetTargetValue(appController->WonCurrency);
    }
    if (currencyMultCounter) currencyMultCounter->SetTargetValue(appController->metaDef->endRVMultiplier);
    SetDoubleVisible(appController->CanDoubleCurrency());
    if (eaterRank) {
        eaterRank->Setup(appController.get());
        eaterRank->InitForRankup();
    }
    // Equality counts as a best: a score of 120 against a stored best of 120 shows the marker, 119
    // does not.
    if (best) best->SetActive(score >= appController->GetBestScore());
}

void UIFinish::Update() {
    // A multiplied amount counts up from what is shown.
    if (currencyWonCounter && appController) currencyWonCounter->SetTargetValue(appController->WonCurrency);
}

void UIFinish::DoubleCurrency() {
    if (!appController) return;
    engine::Ref<UIFinish> self(this);
    appController->DoubleCurrency([self](bool) {
        // The controller is asked again whatever the result passed in, so the button stays only
        // while another multiplication is allowed.
        if (self && self->appController) self->SetDoubleVisible(self->appController->CanDoubleCurrency());
    });
}

void UIFinish::Continue() {
    // The offer goes first, so the coins cannot be multiplied from this button while the rating
    // popup is up.
    SetDoubleVisible(false);
    if (!appController) {
        engine::Log::Error("UIFinish: no appController, cannot leave the level", this);
        return;
    }
    // The rank animation may not have got that far; applying twice does nothing.
    appController->ApplyRankChange();
    engine::Ref<UIFinish> self(this);
    // Both paths end here: the rating popup passes on its answer, and without a popup the answer
    // is false, which counts as not rated and lets the end-of-game ad run.
    auto leave = [self](bool rated) {
        if (self) self->LeaveAfterRating(rated);
    };
    if (uiRate) {
        uiRate->ShowIfNeeded(leave);
    } else {
        leave(false);
    }
}

void UIFinish::LeaveAfterRating(bool rated) {
    if (!rated) {
        if (auto* ads = VorrelAdsController::Instance()) ads->EndGameAd([] {});
    }
    if (appController) appController->Quit();
    Hide();
}

void UIFinish::SetDoubleVisible(bool visible) {
    if (currencyDoubleBtn) currencyDoubleBtn->SetActive(visible);
}

}  // namespace game
