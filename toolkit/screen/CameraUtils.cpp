/*
 * Perspective view sizes from one relation: visible height is twice the depth distance times the
 * tangent of half the vertical field of view, and width is height times aspect. The bounds and the
 * camera placement build on it.
 */
#include "toolkit/screen/CameraUtils.h"

#include <cmath>
#include <numbers>

#include "engine/core/Transform.h"

namespace toolkit {
namespace {

float HalfFovTangent(const engine::Camera& cam) {
    return std::tan(cam.fieldOfView * 0.5f * std::numbers::pi_v<float> / 180.0f);
}

}  // namespace

float CameraUtils::GetFrustumHeightAtZ(const engine::Camera& cam, float z) {
    return std::abs(cam.transform().position().z - z) * 2.0f * HalfFovTangent(cam);
}

float CameraUtils::GetFrustumWidthAtZ(const engine::Camera& cam, float z) {
    return GetFrustumHeightAtZ(cam, z) * cam.aspect();
}

CameraUtils::CamBounds CameraUtils::GetCamBounds(const engine::Camera& cam, float z) {
    const float halfHeight = GetFrustumHeightAtZ(cam, z) * 0.5f;
    const float y = cam.transform().position().y;
    return {y + halfHeight, y - halfHeight};
}

float CameraUtils::GetCamZForFrustumWidthAtZ(const engine::Camera& cam, float z, float width) {
    // The width formula solved for distance, on the near side of z: 90 degrees, aspect 0.5, width
    // 10 and z 0 give -10.
    return z - width / (2.0f * HalfFovTangent(cam) * cam.aspect());
}

}  // namespace toolkit
