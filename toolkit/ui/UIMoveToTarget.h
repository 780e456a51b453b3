#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/RectTransform.h"
#include "toolkit/pooling/PooledObjectListener.h"

namespace toolkit {

// A flying icon (a coin to the counter): moves its UI rectangle to `target`'s local position,
// each axis blended by its own curve, then optionally goes back to its pool.
class UIMoveToTarget : public engine::Behaviour, public PooledObjectListener {
    GOBBLER_OBJECT(UIMoveToTarget, engine::Behaviour, rectTransform, target, initialDelay, animDuration, xCurve, yCurve,
                   autoStart, destroyOnEnd)
public:
    engine::Ref<engine::RectTransform> rectTransform;  // its own, found on its first frame
    engine::Ref<engine::Transform> target;
    float initialDelay = 0;  // seconds of game time
    float animDuration = 0;
    engine::AnimationCurve xCurve;  // progress 0..1 -> share of the way along x
    engine::AnimationCurve yCurve;
    bool autoStart = true;
    bool destroyOnEnd = false;  // released to its pool (or destroyed) once there

    // Starts the move; a move under way starts over from where the icon is.
    void StartMove();

    void OnEnable() override;
    void Start() override;
    void OnRelease() override {}
    void OnReset() override {}

private:
    engine::Routine Move();

    engine::RoutineHandle move_;
};

}  // namespace toolkit
