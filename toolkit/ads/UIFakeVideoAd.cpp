/*
 * Runs a pretend video ad on a panel. Show activates the panel and starts the clock, and Update
 * redraws gauge, buttons and countdown from the elapsed unscaled time. Finish and Skip both lead
 * to End, which reports the outcome through the stored callback.
 */
#include "toolkit/ads/UIFakeVideoAd.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace toolkit {

void UIFakeVideoAd::Awake() {
    if (finishButton) {
        // The click is wired only if the finish object carries a Button component.
        if (auto* button = finishButton->GetComponent<engine::Button>()) button->onClick.AddListener(this, [this] { Finish(); });
    }
    if (skipButton) skipButton->onClick.AddListener(this, [this] { Skip(); });
}

void UIFakeVideoAd::Show(AdCallback onEnd) {
    gameObject().SetActive(true);
    callback = std::move(onEnd);
    startTime = engine::Time::unscaledTime;
    if (gaugeImage) gaugeImage->fillAmount = 0;
    // Drawn at once, so a reused panel does not show the end state of its previous ad until the
    // next Update.
    Refresh();
}

void UIFakeVideoAd::Update() { Refresh(); }

float UIFakeVideoAd::Progress() const {
    // A zero duration is a video that is over as soon as it starts.
    if (duration <= 0) return 1;
    // Not capped at 1: with a duration of 3, the value 4.5 seconds after the start is 1.5.
    return (engine::Time::unscaledTime - startTime) / duration;
}

void UIFakeVideoAd::Refresh() {
    const float progress = Progress();
    if (gaugeImage) gaugeImage->fillAmount = progress;
    if (finishButton) finishButton->SetActive(progress >= 1);
    // Skip needs progress below 1 and finish needs at least 1, so the two buttons are not offered
    // together.
    if (skipButton) skipButton->gameObject().SetActive(canSkip && progress < 1);
    if (countdownText) {
        const float remaining = duration - (engine::Time::unscaledTime - startTime);
        // Rounded up, so 2.1 seconds left shows "3" and "1" stays until the end; the text then
        // goes blank instead of showing "0".
        countdownText->text = remaining > 0 ? std::to_string(static_cast<int>(std::ceil(remaining))) : "";
    }
}

void UIFakeVideoAd::Finish() { End(AdResult::Finished); }

void UIFakeVideoAd::Skip() {
    // Skip is public and can be called without the button, so the rule is enforced here too.
    if (!canSkip) {
        engine::Log::Warning("This fake video ad cannot be skipped", this);
        return;
    }
    End(AdResult::Skipped);
}

void UIFakeVideoAd::End(AdResult result) {
    // Taken out first so that a callback showing the next ad gets a clean panel.
    AdCallback done = std::move(callback);
    callback = nullptr;
    if (done) done(result);
    gameObject().SetActive(false);
}

}  // namespace toolkit
