/*
 * Holds the out-of-line Vector2 work that needs a true length: scaling to unit length, distance,
 * and a bounded step towards a target.
 */
#include "engine/math/Vector2.h"

namespace engine {

namespace {
// Shorter than this has no usable direction.
constexpr float kMinNormalizeLength = 1e-5f;
}  // namespace

Vector2 Vector2::normalized() const {
    float length = magnitude();
    return length > kMinNormalizeLength ? *this / length : zero();
}

float Vector2::Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    Vector2 toTarget = target - current;
    float sqrDistance = toTarget.sqrMagnitude();
    // Squaring would hide a negative step, which moves away from the target, so the sign is tested
    // first.
    if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

}  // namespace engine
