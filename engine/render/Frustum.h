#pragma once
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector4.h"
#include "engine/render/Bounds.h"

namespace engine {

// The six planes of a camera's view volume, each pointing inwards.
struct Frustum {
    Vector4 planes[6];  // (normal, distance): a point p is inside when dot(normal, p) + distance >= 0

    // From a world-to-clip matrix (projection * view) with OpenGL's -1..1 depth.
    static Frustum FromMatrix(const Matrix4x4& worldToClip);
    // False only when the box lies wholly outside one of the planes.
    bool Intersects(const Bounds& box) const;
};

}  // namespace engine
