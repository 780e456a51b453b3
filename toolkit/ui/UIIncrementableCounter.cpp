#include "toolkit/ui/UIIncrementableCounter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "toolkit/localization/LocalizationManager.h"
#include "toolkit/localization/LocalizationUtils.h"
#include "toolkit/ui/CompositeFormat.h"

namespace toolkit {

void UIIncrementableCounter::Init(int64_t value) {
    SetCurrentValue(value);
    targetValue = value;
}

void UIIncrementableCounter::SetTargetValue(int64_t value) {
    if (value == targetValue) return;
    if (animator && animator->gameObject().activeSelf()) {
        const bool rising = value > targetValue;
        animator->ResetTrigger(rising ? "Decrement" : "Increment");
        animator->SetTrigger(rising ? "Increment" : "Decrement");
    }
    targetValue = value;
    lastTargetChangeTime = engine::Time::unscaledTime;
    lastTargetChangeValue = currentValue;
}

void UIIncrementableCounter::SetCurrentValue(int64_t value) {
    currentValue = value;
    if (text) text->SetText(Format(value));
}

std::string UIIncrementableCounter::Format(int64_t value) {
    if (strFormat.empty()) return std::to_string(value);
    std::string format = strFormat;
    if (localized) {
        const LocalizationManager* manager = LocalizationManager::Instance();
        format = LocalizationUtils::Localize(manager ? manager->CurrentLocale() : nullptr, strFormat);
    }
    bool ok = true;
    std::string formatted = FormatComposite(format, {value}, ok);
    if (!ok) warnings_.Warn("UIIncrementableCounter " + gameObject().name + ": cannot read the format \"" + format + "\"");
    return formatted;
}

void UIIncrementableCounter::Update() {
    if (targetValue == currentValue) return;
    const float t = engine::Time::unscaledTime - lastTargetChangeTime;
    if (t >= delay + incDuration) {
        SetCurrentValue(targetValue);
    } else if (t >= delay) {
        const float blend = engine::Mathf::Lerp(static_cast<float>(lastTargetChangeValue), static_cast<float>(targetValue),
                                                (t - delay) / incDuration);
        SetCurrentValue(static_cast<int64_t>(blend));
    }
}

}  // namespace toolkit
