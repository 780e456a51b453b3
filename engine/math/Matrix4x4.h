#pragma once
#include <glm/mat4x4.hpp>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector4.h"

namespace engine {

// A 4x4 transform on column vectors (p' = M * p), stored column-major in GLM.
//
// Clip matrices: view space is left-handed and looks down +z (the same handedness as the world).
// Perspective and Ortho map it to OpenGL clip space: x right, y up, and depth z/w = -1 on the near
// plane and +1 on the far plane. For Perspective, clip w is the view-space z (distance ahead of the
// camera). OpenGL's own NDC is left-handed, so no axis is flipped on the way.
struct Matrix4x4 {
    glm::mat4 m{1.0f};

    Matrix4x4() = default;
    explicit Matrix4x4(const glm::mat4& m) : m(m) {}

    static Matrix4x4 identity() { return {}; }
    static Matrix4x4 Translate(Vector3 position);
    static Matrix4x4 Rotate(const Quaternion& rotation);
    static Matrix4x4 Scale(Vector3 scale);
    // Scales first, then rotates, then translates.
    static Matrix4x4 TRS(Vector3 position, const Quaternion& rotation, Vector3 scale);
    static Matrix4x4 Perspective(float fovYDeg, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

    Matrix4x4 inverse() const { return Matrix4x4(glm::inverse(m)); }
    Matrix4x4 transpose() const { return Matrix4x4(glm::transpose(m)); }

    // A point through the full matrix, divided by the resulting w (for projections).
    Vector3 MultiplyPoint(Vector3 p) const;
    // A point through an affine matrix (the bottom row is ignored); cheaper than MultiplyPoint.
    Vector3 MultiplyPoint3x4(Vector3 p) const;
    // A direction: the upper 3x3 only, no translation.
    Vector3 MultiplyVector(Vector3 v) const;

    float operator()(int row, int column) const { return m[column][row]; }
    float& operator()(int row, int column) { return m[column][row]; }
    Vector4 GetColumn(int i) const { return Vector4::fromGlm(m[i]); }
    Vector4 GetRow(int i) const { return {m[0][i], m[1][i], m[2][i], m[3][i]}; }

    friend bool operator==(const Matrix4x4& a, const Matrix4x4& b) { return a.m == b.m; }
};

inline Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) { return Matrix4x4(a.m * b.m); }
inline Vector4 operator*(const Matrix4x4& a, Vector4 v) { return Vector4::fromGlm(a.m * v.toGlm()); }

}  // namespace engine
