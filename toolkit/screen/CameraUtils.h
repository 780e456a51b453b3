#pragma once
#include "engine/render/Camera.h"

namespace toolkit {

// Sizes of a perspective camera's view at a world depth, for a camera looking along +z: how much of
// a plane at depth z is on screen, and where to put the camera for a wanted width.
class CameraUtils {
public:
    struct CamBounds {
        float top = 0;     // world y
        float bottom = 0;  // world y
    };

    static float GetFrustumHeightAtZ(const engine::Camera& cam, float z);
    static float GetFrustumWidthAtZ(const engine::Camera& cam, float z);
    static CamBounds GetCamBounds(const engine::Camera& cam, float z);
    // The camera depth at which the view is `width` wide at depth `z`.
    static float GetCamZForFrustumWidthAtZ(const engine::Camera& cam, float z, float width);
};

}  // namespace toolkit
