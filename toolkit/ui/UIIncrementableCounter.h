#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/OnceWarnings.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "toolkit/ui/TextWrapper.h"

namespace toolkit {

// A number that runs to its new value instead of jumping: scores, coins, levels. It runs on
// real time, so the game's slow motion never slows it.
class UIIncrementableCounter : public engine::Behaviour {
    GOBBLER_OBJECT(UIIncrementableCounter, engine::Behaviour, delay, incDuration, animator, text, localized, strFormat,
                   targetValue, currentValue, lastTargetChangeTime, lastTargetChangeValue)
public:
    float delay = 0;           // seconds after a target change before the number moves
    float incDuration = 0.1f;  // seconds from the old value to the new one
    engine::Ref<engine::Animator> animator;  // gets "Increment" and "Decrement"
    engine::Ref<TextWrapper> text;
    bool localized = false;    // `strFormat` is a text key
    std::string strFormat;     // composite format, the number as {0}; empty: the plain number
    int64_t targetValue = 0;
    int64_t currentValue = 0;
    float lastTargetChangeTime = 0;  // unscaled
    int64_t lastTargetChangeValue = 0;

    // Shows `value` at once and stops there.
    void Init(int64_t value);
    void SetTargetValue(int64_t value);
    void SetCurrentValue(int64_t value);

    void Update() override;

private:
    std::string Format(int64_t value);

    engine::OnceWarnings warnings_{this};
    // The format as last read (localized for `formatLocale_`) and the number list it is given:
    // a counter that counts up every frame formats without allocating.
    std::string format_;
    std::string formatKey_;
    const void* formatLocale_ = nullptr;
    bool formatRead_ = false;
    std::vector<int64_t> args_;
};

}  // namespace toolkit
