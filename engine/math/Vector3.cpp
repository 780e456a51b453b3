/*
 * Implements the Vector3 operations that need roots, angles or guards against vectors of almost no
 * length. Projection onto a plane builds on projection onto a line, and the spring uses the length
 * clamp to bound its speed.
 */
#include "engine/math/Vector3.h"

namespace engine {

namespace {
// Shorter than this has no usable direction.
constexpr float kMinNormalizeLength = 1e-5f;
}  // namespace

Vector3 Vector3::normalized() const {
    float length = magnitude();
    return length > kMinNormalizeLength ? *this / length : zero();
}

float Vector3::Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    Vector3 toTarget = target - current;
    float sqrDistance = toTarget.sqrMagnitude();
    if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    // The limit applies to the product of both lengths, so it also keeps the division below away
    // from zero.
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the quotient just past 1, where acos would give NaN.
    float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    // The cross product supplies only the side: +z to +x about +y has a cross product of +y, hence
    // +90.
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) {
    float sqrLength = onNormal.sqrMagnitude();
    if (sqrLength < 1e-12f) return zero();
    // Dividing by the squared length lets onNormal have other than unit length: (3, 4, 0) onto (2,
    // 0, 0) gives 2 * 6 / 4 = 3 along x.
    return onNormal * (Dot(v, onNormal) / sqrLength);
}

Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
    float sqrLength = v.sqrMagnitude();
    if (sqrLength <= maxLength * maxLength) return v;
    return v / std::sqrt(sqrLength) * maxLength;
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
    // The same spring as Mathf::SmoothDamp; the speed limit bounds the length of the change.
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Approximates exp(-x) and stays stable for long steps; x = 1 gives 1 / 2.715, about 0.368.
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector3 originalTarget = target;
    Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    // The spring chases this nearer target when the change was clamped, while originalTarget is
    // kept for the overshoot test.
    target = current - change;
    Vector3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    Vector3 output = target + (change + temp) * decay;
    // A positive dot means the output has passed the real target as seen from current, so it is
    // pinned there and the velocity cleared to prevent ringing.
    if (Dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        velocity = zero();
    }
    return output;
}

}  // namespace engine
