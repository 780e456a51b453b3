/*
 * Turns collider settings and an object's world scale into the volume used by the physics. Each
 * length goes through Sized, which drops the sign and enforces a minimum. A capsule `direction`
 * outside 0 to 2 falls back to y, and WarnAboutSettings tests it with the same ValidAxis, so the
 * log and the shape agree.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"

namespace engine {
namespace {

// Bullet cannot work with flat or empty volumes; a squashed collider stays a thin one.
constexpr float kSmallestSize = 1e-4f;

float Sized(float value) { return std::max(std::fabs(value), kSmallestSize); }

float Largest(Vector3 v) { return std::max({v.x, v.y, v.z}); }

bool ValidAxis(int32_t direction) { return direction >= 0 && direction <= 2; }

}  // namespace

ColliderShape BoxCollider::WorldShape(Vector3 worldScale) const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Box;
    // Halving comes after the minimum, so a flat side gets a half extent of 0.00005.
    shape.halfExtents = {Sized(size.x * worldScale.x) * 0.5f, Sized(size.y * worldScale.y) * 0.5f,
                         Sized(size.z * worldScale.z) * 0.5f};
    return shape;
}

ColliderShape SphereCollider::WorldShape(Vector3 worldScale) const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Sphere;
    shape.radius = Sized(radius * Largest(worldScale));
    return shape;
}

ColliderShape CapsuleCollider::WorldShape(Vector3 worldScale) const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Capsule;
    shape.axis = ValidAxis(direction) ? direction : 1;
    Vector3 across = worldScale;
    // Keeps the lengthwise scale out of the radius: scale (1, 3, 2) along y leaves (1, 0, 2), so
    // radius 0.5 becomes 1.
    across[shape.axis] = 0;
    shape.radius = Sized(radius * Largest(across));
    // The two caps need a height of at least twice the radius; a shorter capsule becomes a sphere.
    shape.height = std::max(Sized(height * worldScale[shape.axis]), 2 * shape.radius);
    return shape;
}

void CapsuleCollider::WarnAboutSettings() const {
    if (ValidAxis(direction)) return;
    Log::Warning("CapsuleCollider on '" + gameObject().name + "': direction " + std::to_string(direction) +
                     " is not 0, 1 or 2; using 1 (y)",
                 this);
}

}  // namespace engine
