#pragma once
#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflect.h"
#include "toolkit/pooling/PooledObjectListener.h"

namespace toolkit {

// Gives its object back to the pool (or destroys it when it has none) `delay` seconds after it
// first runs or is handed out again: how one-shot effects end.
class DelayedDestroy : public engine::Behaviour, public PooledObjectListener {
    GOBBLER_OBJECT(DelayedDestroy, engine::Behaviour, delay, unscaledTime)
public:
    float delay = 1;
    bool unscaledTime = false;  // count real time, so slow motion does not keep effects around
    float remainingDelay = 0;

    void Start() override { remainingDelay = delay; }
    void Update() override;

    void OnReset() override { remainingDelay = delay; }
    void OnRelease() override {}
};

}  // namespace toolkit
