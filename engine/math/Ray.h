#pragma once
#include "engine/math/Vector3.h"

namespace engine {

// A half line; the direction is kept at unit length so GetPoint(t) is t units along it.
struct Ray {
    Vector3 origin;
    Vector3 direction{0, 0, 1};

    constexpr Ray() = default;
    Ray(Vector3 origin, Vector3 direction) : origin(origin), direction(direction.normalized()) {}

    constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
