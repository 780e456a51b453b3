/*
 * Converts points between world, viewport (0 to 1 across the camera's rectangle) and screen
 * pixels, and builds picking rays from them. World and screen conversions are chained through the
 * viewport ones, so pixelRect() and aspect() shape them all. In these points z carries the
 * distance along the camera's forward axis, which is what lets a projected point be turned back
 * into a world point.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderScene.h"

namespace engine {

Camera* Camera::main() {
    World* world = World::Active();
    const RenderScene* scene = world ? world->FindSystem<RenderScene>() : nullptr;
    if (!scene) return nullptr;
    Camera* tagged = nullptr;
    Camera* first = nullptr;
    for (Camera* c : scene->cameras()) {
        // The lowest instance id wins in both searches, so the choice doesn't depend on the order
        // of the scene's list. Without a tagged camera the lowest id overall is used, and with no
        // cameras the result is null.
        if (!first || c->GetInstanceID() < first->GetInstanceID()) first = c;
        if (c->gameObject().tag == "MainCamera" && (!tagged || c->GetInstanceID() < tagged->GetInstanceID())) tagged = c;
    }
    return tagged ? tagged : first;
}

Rect Camera::pixelRect() const {
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    // The edges are clamped, not the size, so a rectangle partly off screen loses its outer part:
    // x from -0.5 to 0.5 on an 800 pixel screen covers pixels 0 to 400.
    const float x0 = Mathf::Clamp01(rect.xMin());
    const float y0 = Mathf::Clamp01(rect.yMin());
    const float x1 = Mathf::Clamp01(rect.xMax());
    const float y1 = Mathf::Clamp01(rect.yMax());
    return Rect::MinMaxRect(x0 * w, y0 * h, x1 * w, y1 * h);
}

float Camera::aspect() const {
    const Rect r = pixelRect();
    // An empty rectangle counts as square, which avoids a division by zero.
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::cameraToWorldMatrix() const {
    // Scale never reaches the view: a scaled camera rig still sees the world at its size.
    return Matrix4x4::TRS(transform().position(), transform().rotation(), Vector3::one());
}

Matrix4x4 Camera::worldToCameraMatrix() const { return cameraToWorldMatrix().inverse(); }

Matrix4x4 Camera::projectionMatrix() const {
    const float a = aspect();
    if (orthographic) {
        // orthographicSize is half the visible height: size 5 at aspect 2 shows 20 by 10 units.
        return Matrix4x4::Ortho(-orthographicSize * a, orthographicSize * a, -orthographicSize, orthographicSize,
                                nearClipPlane, farClipPlane);
    }
    return Matrix4x4::Perspective(fieldOfView, a, nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(Vector3 worldPoint) const {
    const Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(worldPoint);
    const Vector4 clip = projectionMatrix() * Vector4(view, 1.0f);
    // On the camera's own plane there is no projection; keep the division finite.
    const float w = std::fabs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    // x and y go from -1..1 to 0..1, so the centre is 0.5. z is taken from view space rather than
    // from the projection, as ViewportToWorldPoint expects a distance there.
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, view.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewportPoint) const {
    const float ndcX = viewportPoint.x * 2.0f - 1.0f;
    const float ndcY = viewportPoint.y * 2.0f - 1.0f;
    const float distance = viewportPoint.z;
    float halfHeight = orthographicSize;
    // Half the visible height grows with distance in perspective: a field of view of 60 degrees at
    // distance 10 gives tan(30°) * 10, about 5.77. At distance 0 every viewport point falls on the
    // camera's position.
    if (!orthographic) halfHeight = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad) * distance;
    const Vector3 view{ndcX * halfHeight * aspect(), ndcY * halfHeight, distance};
    return cameraToWorldMatrix().MultiplyPoint3x4(view);
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewportPoint) const {
    const Rect r = pixelRect();
    return {r.x + viewportPoint.x * r.width, r.y + viewportPoint.y * r.height, viewportPoint.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screenPoint) const {
    const Rect r = pixelRect();
    // An empty rectangle divides by 1 instead of 0, keeping the result finite.
    const float w = r.width > 0 ? r.width : 1.0f;
    const float h = r.height > 0 ? r.height : 1.0f;
    return {(screenPoint.x - r.x) / w, (screenPoint.y - r.y) / h, screenPoint.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 worldPoint) const { return ViewportToScreenPoint(WorldToViewportPoint(worldPoint)); }

Vector3 Camera::ScreenToWorldPoint(Vector3 screenPoint) const { return ViewportToWorldPoint(ScreenToViewportPoint(screenPoint)); }

Ray Camera::ViewportPointToRay(Vector2 viewportPoint) const {
    const Vector3 onNear = ViewportToWorldPoint({viewportPoint.x, viewportPoint.y, nearClipPlane});
    if (orthographic) return Ray(onNear, transform().forward());
    // Perspective rays start on the near plane and point away from the camera's position. This
    // needs a nonzero nearClipPlane, since at 0 both points coincide and leave no direction.
    return Ray(onNear, onNear - transform().position());
}

Ray Camera::ScreenPointToRay(Vector2 screenPoint) const {
    // The 0 depth is a placeholder; ViewportPointToRay puts in the near plane's distance itself.
    const Vector3 viewport = ScreenToViewportPoint({screenPoint.x, screenPoint.y, 0});
    return ViewportPointToRay({viewport.x, viewport.y});
}

// Enabling and disabling keep the scene's camera list current, and main() chooses from that list.
void Camera::OnEnable() { world()->System<RenderScene>().Add(*this); }
void Camera::OnDisable() { world()->System<RenderScene>().Remove(*this); }

}  // namespace engine
