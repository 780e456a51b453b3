#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "game/creature/Rail.h"

namespace game {

// Carries its eatables round a horizontal circle, each facing outwards from its slot. With a
// target to follow it turns against the target's heading instead of at its own speed.
class CircularRail : public Rail {
    GOBBLER_OBJECT(CircularRail, Rail, radius, initDelta, deltaAngle, followTargetRotation)
public:
    float radius = 0;      // world units
    float initDelta = 0;   // degrees of slot 0
    float deltaAngle = 0;  // degrees between slots
    engine::Ref<engine::Transform> followTargetRotation;
    float currentAngleDeg = 0;

    // Degrees per second of one lap in `refDuration`, or 1 without a reference lap.
    float GetRefSpeed() const override { return refDuration != 0 ? 360.0f / refDuration : 1.0f; }
    void Apply() override;

    void Awake() override;
    void FixedUpdate() override;
    void OnReset() override;
};

}  // namespace game
