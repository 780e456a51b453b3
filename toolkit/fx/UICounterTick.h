#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "toolkit/fx/SFX.h"
#include "toolkit/ui/UIIncrementableCounter.h"

namespace toolkit {

// Ticks while a counter runs up: a short sound at most every `interval` seconds of real time,
// each a step higher up `scale` than the last, so a long count climbs like a little jingle.
// A count that stands still for longer than `restartAfter` starts again at the bottom.
class UICounterTick : public engine::Behaviour {
    GOBBLER_OBJECT(UICounterTick, engine::Behaviour, counter, tickSfx, interval, restartAfter, maxSteps)
public:
    engine::Ref<UIIncrementableCounter> counter;  // none: the one on this object
    SFX tickSfx;
    float interval = 0.07f;
    float restartAfter = 0.3f;
    int32_t maxSteps = 7;  // an octave up the major scale; the climb then keeps ticking on its top note

    // How many ticks the current climb has played.
    int32_t Steps() const { return steps_; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    int64_t shown_ = 0;
    float lastTick_ = -1e9f;  // unscaled
    int32_t steps_ = 0;
};

}  // namespace toolkit
