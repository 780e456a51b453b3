#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// Stays round: the largest axis of the world scale sizes it.
class SphereCollider final : public Collider {
    GOBBLER_OBJECT(SphereCollider, Collider, radius)
public:
    float radius = 0.5f;

    ColliderShape WorldShape(Vector3 worldScale) const override;
};

}  // namespace engine
