#pragma once
#include "engine/math/AnimationCurve.h"
#include "engine/math/Matrix4x4.h"
#include "engine/reflect/Reflect.h"
#include "game/creature/Rail.h"

namespace game {

// Runs its eatables back and forth along a line in the rail's x direction, at heights given by
// a curve. A negative speed mirrors the run, so the items travel the other way.
class LineRail : public Rail {
    GOBBLER_OBJECT(LineRail, Rail, lenght, yCurve, initDelta, elemDeltaX)
public:
    static constexpr float kSlopeProbe = 0.05f;  // how far ahead the lean of an item is measured

    float lenght = 0;             // world units
    engine::AnimationCurve yCurve;  // height along the line, over 0..1
    float initDelta = 0;          // world units of slot 0
    float elemDeltaX = 0;         // world units between slots
    float currentState = 0;       // world units travelled

    // World units per second of one run in `refDuration`, or 1 without a reference lap.
    float GetRefSpeed() const override { return refDuration != 0 ? lenght / refDuration : 1.0f; }
    // Where along the line a slot that has travelled `v` sits: a back-and-forth between the ends.
    float X(float v) const;
    // Places the items where they are now, so they are in place before the first physics step.
    void Apply() override { Layout(); }

    void FixedUpdate() override;
    void OnReset() override {
        Rail::OnReset();
        currentState = 0;
    }

private:
    void Layout();
    engine::Vector3 PointAt(const engine::Matrix4x4& railToWorld, float x) const;
};

}  // namespace game
