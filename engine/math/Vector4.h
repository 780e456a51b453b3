/*
 * Provides a four-component value with the basic arithmetic and glm conversion needed to carry a
 * Vector3 together with one extra number. All operations treat w like the other components.
 */
#pragma once
#include <glm/vec4.hpp>

#include "engine/math/Vector3.h"

namespace engine {

// Homogeneous points and packed shader parameters. Equality is exact.
struct Vector4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    constexpr Vector4() = default;
    constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    // By the usual homogeneous convention, w = 1 lets a matrix translate a point and w = 0 leaves
    // a direction untranslated.
    constexpr Vector4(Vector3 v, float w) : x(v.x), y(v.y), z(v.z), w(w) {}

    static constexpr Vector4 zero() { return {0, 0, 0, 0}; }
    static constexpr Vector4 one() { return {1, 1, 1, 1}; }

    // Drops w without dividing by it, so a projected point needs its perspective divide done
    // separately.
    constexpr Vector3 xyz() const { return {x, y, z}; }
    // Includes the w product, so two points with w = 1 get 1 more than their 3D dot product.
    static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

    glm::vec4 toGlm() const { return {x, y, z, w}; }
    static Vector4 fromGlm(const glm::vec4& v) { return {v.x, v.y, v.z, v.w}; }

    friend constexpr bool operator==(const Vector4&, const Vector4&) = default;
};

constexpr Vector4 operator+(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
constexpr Vector4 operator-(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
constexpr Vector4 operator-(Vector4 v) { return {-v.x, -v.y, -v.z, -v.w}; }
constexpr Vector4 operator*(Vector4 v, float s) { return {v.x * s, v.y * s, v.z * s, v.w * s}; }
constexpr Vector4 operator*(float s, Vector4 v) { return {v.x * s, v.y * s, v.z * s, v.w * s}; }

}  // namespace engine
