#pragma once
#include <glm/gtc/quaternion.hpp>

#include "engine/math/Vector3.h"

namespace engine {

// A rotation. Euler(x, y, z) turns about z first, then x, then y (q = qy * qx * qz); positive
// turns follow the usual formulas: about y, +z goes towards +x; about x, +z goes towards -y;
// about z, +x goes towards +y. Equality is exact (q and -q are the same turn but not equal).
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }
    static Quaternion Euler(float xDeg, float yDeg, float zDeg);
    static Quaternion Euler(Vector3 eulerDeg) { return Euler(eulerDeg.x, eulerDeg.y, eulerDeg.z); }
    // A turn of angleDeg about axis (need not be unit length; a zero axis gives identity).
    static Quaternion AngleAxis(float angleDeg, Vector3 axis);
    // The turn whose +z is `forward` and whose +y is as near `up` as possible. A zero forward gives
    // identity; a forward along `up` gives the shortest turn from +z onto it.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
    // The shortest turn that takes direction `from` onto direction `to`.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    static Quaternion Inverse(const Quaternion& q);
    // Spherical interpolation along the short way; t is clamped to 0..1.
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Normalised linear interpolation along the short way; t is clamped to 0..1.
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Turns from towards to by at most maxDegreesDelta, without overshooting.
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);
    // Angle in degrees, 0..180, of the turn between a and b.
    static float Angle(const Quaternion& a, const Quaternion& b);
    static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }

    // Euler angles in [0, 360) such that Euler(eulerAngles()) is this rotation.
    Vector3 eulerAngles() const;
    // Unit length; identity for a (near) zero quaternion.
    Quaternion normalized() const;
    void ToAngleAxis(float& angleDeg, Vector3& axis) const;

    glm::quat toGlm() const { return glm::quat(w, x, y, z); }
    static Quaternion fromGlm(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }

    friend constexpr bool operator==(const Quaternion&, const Quaternion&) = default;
};

// Composition: (a * b) applies b first, then a.
constexpr Quaternion operator*(const Quaternion& a, const Quaternion& b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// Rotates v by the (unit) quaternion q.
constexpr Vector3 operator*(const Quaternion& q, Vector3 v) {
    Vector3 u{q.x, q.y, q.z};
    Vector3 t = 2.0f * Vector3::Cross(u, v);
    return v + q.w * t + Vector3::Cross(u, t);
}

}  // namespace engine
