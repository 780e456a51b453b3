/*
 * Provides the 3D value type on which the rotations, rays and particles are built. Simple
 * arithmetic stays inline and constexpr, while operations with roots or trigonometry are defined
 * out of line. The bounded helpers lean on simpler ones: Lerp clamps and calls LerpUnclamped, and
 * Normalize stores the result of normalized(). SmoothDamp carries its state in the caller's
 * velocity, so the same variable must be passed on each step of one motion.
 */
#pragma once
#include <glm/vec3.hpp>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

namespace engine {

// A point or direction in world space: left-handed, +x right, +y up, +z forward. Equality is exact.
struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
    constexpr Vector3(float x, float y) : x(x), y(y) {}
    // Explicit, so a 2D value never turns into a world position unasked; z stays 0.
    constexpr explicit Vector3(Vector2 v) : x(v.x), y(v.y) {}

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }

    // 0 -> x, 1 -> y, anything else -> z.
    constexpr float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    // Returns a copy, so a const vector can be read by index but not changed through it.
    constexpr float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

    // Avoids the root when only comparing lengths: (1, 2, 2) gives 9 for a length of 3, so square
    // the limit too.
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Unit length, or zero for vectors too short to have a direction.
    Vector3 normalized() const;
    // Changes the vector in place; one too short to have a direction becomes zero.
    void Normalize() { *this = normalized(); }
    // Drops z without any perspective or projection step.
    constexpr Vector2 xy() const { return {x, y}; }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The usual formula: Cross(right, up) == forward.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        // Swapping a and b flips the sign of the result, and parallel vectors give zero.
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b);
    // The clamp keeps the result between a and b; use LerpUnclamped to run past them.
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    // Never steps past target for a non-negative delta: 3 units away with a delta of 5 returns
    // target itself, while a delta of 1 leaves 2 to go.
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // Unsigned angle in degrees, 0..180; 0 if either vector is zero.
    static float Angle(Vector3 from, Vector3 to);
    // Angle in degrees, positive when turning `from` to `to` is a positive turn about `axis`.
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
    // The part of v along onNormal, which may have any usable length; an almost zero onNormal
    // gives zero.
    static Vector3 Project(Vector3 v, Vector3 onNormal);
    // What remains of v once its part along planeNormal is removed; with an almost zero normal v
    // comes back unchanged.
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal);
    // Expects a unit normal, since its length is not divided out. For (1, -1, 0) and normal (0, 1,
    // 0), d is 2 and the result is (1, 1, 0).
    static constexpr Vector3 Reflect(Vector3 direction, Vector3 normal) {
        float d = -2.0f * Dot(normal, direction);
        return {normal.x * d + direction.x, normal.y * d + direction.y, normal.z * d + direction.z};
    }
    // Shortens v to maxLength but never lengthens it; the direction is kept.
    static Vector3 ClampMagnitude(Vector3 v, float maxLength);
    static constexpr Vector3 Min(Vector3 a, Vector3 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static constexpr Vector3 Max(Vector3 a, Vector3 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    // The spring of Mathf::SmoothDamp applied to the whole vector (speed limit on its length).
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                              float maxSpeed = Mathf::Infinity, float deltaTime = Time::deltaTime);

    glm::vec3 toGlm() const { return {x, y, z}; }
    static Vector3 fromGlm(const glm::vec3& v) { return {v.x, v.y, v.z}; }

    constexpr Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    constexpr Vector3& operator/=(float s) { x /= s; y /= s; z /= s; return *this; }
    // Compares component by component with no tolerance, so results of different calculations may
    // differ by rounding alone.
    friend constexpr bool operator==(const Vector3&, const Vector3&) = default;
};

constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vector3 operator-(Vector3 v) { return {-v.x, -v.y, -v.z}; }
constexpr Vector3 operator*(Vector3 v, float s) { return {v.x * s, v.y * s, v.z * s}; }
constexpr Vector3 operator*(float s, Vector3 v) { return {v.x * s, v.y * s, v.z * s}; }
constexpr Vector3 operator/(Vector3 v, float s) { return {v.x / s, v.y / s, v.z / s}; }

}  // namespace engine
