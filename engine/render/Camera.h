#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/reflect/Reflect.h"

namespace engine {

// What a camera does with its part of the screen before drawing (stored as 0..3 in files).
enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

// Looks down its object's +z. Viewport coordinates run 0..1 from the bottom-left corner of the
// camera's rectangle; screen coordinates are pixels from the bottom-left of the screen; the z of
// both is the distance in front of the camera, in world units.
class Camera : public Behaviour {
    GOBBLER_OBJECT(Camera, Behaviour, orthographic, fieldOfView, orthographicSize, nearClipPlane, farClipPlane,
                   clearFlags, backgroundColor, cullingMask, layerCullDistances, depth, rect)
public:
    bool orthographic = false;
    float fieldOfView = 60;       // vertical, degrees
    float orthographicSize = 5;   // half the view's height, world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
    int32_t cullingMask = -1;  // bit n set: draws layer n
    // Per layer, the farthest distance objects of that layer are drawn at; 0 = the far plane.
    std::vector<float> layerCullDistances = std::vector<float>(32, 0.0f);
    float depth = 0;         // cameras draw in ascending depth, later ones on top
    Rect rect{0, 0, 1, 1};   // the part of the screen it draws to, 0..1

    // The first enabled camera tagged "MainCamera", else the first enabled camera; null when none.
    static Camera* main();

    Rect pixelRect() const;
    float aspect() const;
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const;
    Matrix4x4 projectionMatrix() const;

    Vector3 WorldToViewportPoint(Vector3 worldPoint) const;
    Vector3 WorldToScreenPoint(Vector3 worldPoint) const;
    Vector3 ViewportToWorldPoint(Vector3 viewportPoint) const;
    Vector3 ScreenToWorldPoint(Vector3 screenPoint) const;
    Vector3 ViewportToScreenPoint(Vector3 viewportPoint) const;
    Vector3 ScreenToViewportPoint(Vector3 screenPoint) const;
    // From the near plane through the point, away from the camera.
    Ray ViewportPointToRay(Vector2 viewportPoint) const;
    Ray ScreenPointToRay(Vector2 screenPoint) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
