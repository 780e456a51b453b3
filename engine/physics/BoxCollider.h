/*
 * Describes a box volume whose `size` holds full edge lengths before scaling.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
    GOBBLER_OBJECT(BoxCollider, Collider, size)
public:
    Vector3 size{1, 1, 1};

    ColliderShape WorldShape(Vector3 worldScale) const override;
};

}  // namespace engine
