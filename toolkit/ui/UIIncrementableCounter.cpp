/*
 * Shows a number that counts towards its target in unscaled time, so a paused game does not stop
 * it. SetTargetValue records where and when the count starts, Update moves the shown value, and
 * each change passes through Format to the text.
 */
#include "toolkit/ui/UIIncrementableCounter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "toolkit/localization/LocalizationManager.h"
#include "toolkit/localization/LocalizationUtils.h"
#include "toolkit/ui/CompositeFormat.h"

namespace toolkit {

// Both values are set together, so Update finds nothing to count and no animation is triggered.
void UIIncrementableCounter::Init(int64_t value) {
    SetCurrentValue(value);
    targetValue = value;
}

void UIIncrementableCounter::SetTargetValue(int64_t value) {
    if (value == targetValue) return;
    if (animator && animator->gameObject().activeSelf()) {
        const bool rising = value > targetValue;
        // Clears the opposite trigger first, so one still pending from an earlier change cannot
        // play as well.
        animator->ResetTrigger(rising ? "Decrement" : "Increment");
        animator->SetTrigger(rising ? "Increment" : "Decrement");
    }
    targetValue = value;
    lastTargetChangeTime = engine::Time::unscaledTime;
    // Starts from the value on screen, so a new target in mid-count causes no jump.
    lastTargetChangeValue = currentValue;
}

void UIIncrementableCounter::SetCurrentValue(int64_t value) {
    currentValue = value;
    if (text) text->SetText(Format(value));
}

std::string UIIncrementableCounter::Format(int64_t value) {
    if (strFormat.empty()) return std::to_string(value);
    const LocalizationManager* manager = localized ? LocalizationManager::Instance() : nullptr;
    const LocaleDef* locale = manager ? manager->CurrentLocale() : nullptr;
    // Read again only when the key or the language changed.
    if (!formatRead_ || formatKey_ != strFormat || formatLocale_ != locale) {
        formatKey_ = strFormat;
        formatLocale_ = locale;
        formatRead_ = true;
        format_ = localized ? LocalizationUtils::Localize(locale, strFormat) : strFormat;
    }
    bool ok = true;
    args_.assign(1, value);
    std::string formatted = FormatComposite(format_, args_, ok);
    if (!ok) warnings_.Warn("UIIncrementableCounter " + gameObject().name + ": cannot read the format \"" + format_ + "\"");
    return formatted;
}

void UIIncrementableCounter::Update() {
    if (targetValue == currentValue) return;
    const float t = engine::Time::unscaledTime - lastTargetChangeTime;
    // Assigns the exact target, so float rounding in the blend never remains in the final value.
    // With incDuration 0 this branch takes every t from delay on, which keeps the division below
    // from seeing zero.
    if (t >= delay + incDuration) {
        SetCurrentValue(targetValue);
    } else if (t >= delay) {
        // With delay 0.5, incDuration 1 and a count from 100 to 200, t = 1 blends halfway and
        // shows 150.
        const float blend = engine::Mathf::Lerp(static_cast<float>(lastTargetChangeValue), static_cast<float>(targetValue),
                                                (t - delay) / incDuration);
        SetCurrentValue(static_cast<int64_t>(blend));
    }
}

}  // namespace toolkit
