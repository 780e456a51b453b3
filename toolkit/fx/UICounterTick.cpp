/*
 * Compares the counter with the last value seen each frame and plays a tick when it has risen,
 * pitched by how many ticks the climb already has.
 */
#include "toolkit/fx/UICounterTick.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace toolkit {

void UICounterTick::Awake() {
    if (!counter) counter.Reset(GetComponent<UIIncrementableCounter>());
}

void UICounterTick::OnEnable() {
    // A screen opening on a number shows it; only what runs up from there ticks.
    if (counter) shown_ = counter->currentValue;
    steps_ = 0;
}

void UICounterTick::Update() {
    if (!counter) return;
    const int64_t value = counter->currentValue;
    const float now = engine::Time::unscaledTime;
    if (value == shown_) {
        if (now - lastTick_ > restartAfter) steps_ = 0;
        return;
    }
    const bool rising = value > shown_;
    // Taken over even when no tick follows, so a rise within the interval is dropped rather than
    // played late.
    shown_ = value;
    if (!rising || now - lastTick_ < interval) return;
    lastTick_ = now;
    if (SFXInstance* sound = tickSfx.Play(&transform())) {
        sound->RisingPitchShiftingScale(SFXInstance::majorScale, std::min(steps_, maxSteps));
    }
    ++steps_;
}

}  // namespace toolkit
