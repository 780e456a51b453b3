#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/AnimationCurve.h"
#include "engine/reflect/Reflect.h"
#include "toolkit/pooling/PooledObjectListener.h"

namespace game {

// Swings its object about the vertical axis between two angles along a curve. It runs on real
// time, so slow motion does not slow it.
class RotateCurve : public engine::Behaviour, public toolkit::PooledObjectListener {
    GOBBLER_OBJECT(RotateCurve, engine::Behaviour, curve, rotationMin, rotationMax, duration)
public:
    engine::AnimationCurve curve;  // over 0..1: fraction between the two angles
    float rotationMin = 0;         // degrees
    float rotationMax = 0;         // degrees
    float duration = 0;            // seconds of one swing
    float totalDuration = 0;       // real seconds elapsed

    void FixedUpdate() override;
    // A reused clone starts its motion over, as a new one would.
    void OnReset() override { totalDuration = 0; }
    void OnRelease() override {}
};

}  // namespace game
