/*
 * Builds transform and projection matrices through GLM and applies them to points and directions.
 * Rotations are normalised before conversion, so a quaternion's length cannot add scale to the
 * matrix.
 */
#include "engine/math/Matrix4x4.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

Matrix4x4 Matrix4x4::Translate(Vector3 position) { return Matrix4x4(glm::translate(glm::mat4(1.0f), position.toGlm())); }

Matrix4x4 Matrix4x4::Rotate(const Quaternion& rotation) { return Matrix4x4(glm::mat4_cast(rotation.normalized().toGlm())); }

Matrix4x4 Matrix4x4::Scale(Vector3 scale) { return Matrix4x4(glm::scale(glm::mat4(1.0f), scale.toGlm())); }

Matrix4x4 Matrix4x4::TRS(Vector3 position, const Quaternion& rotation, Vector3 scale) {
    glm::mat4 m = glm::mat4_cast(rotation.normalized().toGlm());
    // Scaling the rotation's columns equals multiplying by a scale matrix on the right, so scale
    // acts along the object's own axes before it turns. Translation is written last and stays
    // unscaled.
    m[0] *= scale.x;
    m[1] *= scale.y;
    m[2] *= scale.z;
    m[3] = glm::vec4(position.toGlm(), 1.0f);
    return Matrix4x4(m);
}

Matrix4x4 Matrix4x4::Perspective(float fovYDeg, float aspect, float zNear, float zFar) {
    return Matrix4x4(glm::perspectiveLH_NO(fovYDeg * Mathf::Deg2Rad, aspect, zNear, zFar));
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    return Matrix4x4(glm::orthoLH_NO(left, right, bottom, top, zNear, zFar));
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    glm::vec4 r = m * glm::vec4(p.toGlm(), 1.0f);
    // With w at 0 there is no finite point to divide out, so the raw xyz is returned.
    return r.w != 0.0f ? Vector3{r.x / r.w, r.y / r.w, r.z / r.w} : Vector3{r.x, r.y, r.z};
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    // For a TRS matrix w is always 1, so this agrees with MultiplyPoint.
    glm::vec3 r = glm::mat3(m) * p.toGlm() + glm::vec3(m[3]);
    return Vector3::fromGlm(r);
}

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const { return Vector3::fromGlm(glm::mat3(m) * v.toGlm()); }

}  // namespace engine
