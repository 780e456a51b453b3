#pragma once
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/AnimationCurve.h"
#include "engine/reflect/Reflect.h"

namespace game {

// A piece grown on the tree, a branch or a flower. It grows from `scaleMin` to `scaleMax` along
// `curve` over `duration` seconds of game time; a flower opens at the blossom.
class TreeBranch : public engine::Behaviour {
    GOBBLER_OBJECT(TreeBranch, engine::Behaviour, curve, scaleMin, scaleMax, duration, anim)
public:
    engine::AnimationCurve curve;  // over 0..1
    float scaleMin = 0;
    float scaleMax = 1;
    float duration = 0;  // seconds
    engine::Ref<engine::Animator> anim;  // optional; a flower's receives "Open"

    // Starts the growth from the beginning; the first step is taken at once, so the piece never
    // shows at its template's scale.
    void Grow();
    void Open();

private:
    engine::Routine GrowRoutine();
    void SetUniformScale(float scale);

    engine::RoutineHandle growing_;
};

}  // namespace game
