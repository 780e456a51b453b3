#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A capsule along local x, y or z (`direction` 0, 1, 2). The scale along that axis stretches its
// height; the larger of the other two sizes its radius.
class CapsuleCollider final : public Collider {
    GOBBLER_OBJECT(CapsuleCollider, Collider, radius, height, direction)
public:
    float radius = 0.5f;
    float height = 2;  // end to end, caps included
    int32_t direction = 1;

    ColliderShape WorldShape(Vector3 worldScale) const override;
    void WarnAboutSettings() const override;
};

}  // namespace engine
