#include "game/creature/RotateCurve.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace game {

void RotateCurve::FixedUpdate() {
    totalDuration += engine::Time::fixedUnscaledDeltaTime;
    if (duration <= 0) return;  // a swing of no length has no phase to evaluate
    const float phase = std::fmod(totalDuration, duration) / duration;
    const float fraction = engine::Mathf::Clamp01(curve.Evaluate(phase));
    const float angle = engine::Mathf::LerpUnclamped(rotationMin, rotationMax, fraction);
    transform().SetRotation(engine::Quaternion::Euler(0, angle, 0));
}

}  // namespace game
