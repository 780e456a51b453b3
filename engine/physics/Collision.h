#pragma once
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

// What a behaviour learns about a solid contact: the other side and how the two met.
// `normal` points from the other collider towards the receiver; `relativeVelocity` is the other
// side's velocity minus the receiver's just before the step. On exit only the other side is set.
struct Collision {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    GameObject* gameObject = nullptr;
    Vector3 point;
    Vector3 normal;
    Vector3 relativeVelocity;
};

}  // namespace engine
