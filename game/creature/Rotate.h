#pragma once
#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflect.h"
#include "toolkit/pooling/PooledObjectListener.h"

namespace game {

// Spins its object about the vertical axis at a steady pace, in game time unless told otherwise.
class Rotate : public engine::Behaviour, public toolkit::PooledObjectListener {
    GOBBLER_OBJECT(Rotate, engine::Behaviour, rotationSpeed, unscaledTime)
public:
    float rotationSpeed = 0;  // degrees per second
    bool unscaledTime = false;
    float angle = 0;  // degrees turned so far

    void FixedUpdate() override;
    // A reused clone starts its motion over, as a new one would.
    void OnReset() override { angle = 0; }
    void OnRelease() override {}
};

}  // namespace game
