#pragma once
#include <array>
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"

namespace engine {

struct BodyProxy;

enum class ForceMode {
    Force,           // newtons, over the next step
    Acceleration,    // like Force, whatever the mass
    Impulse,         // newton-seconds, at once
    VelocityChange,  // a change of velocity, at once, whatever the mass
};

// How the transform of a moving body shows the steps between frames.
enum class RigidbodyInterpolation { None, Interpolate, Extrapolate };

// The continuous kinds sweep fast bodies between steps so they don't tunnel through thin colliders.
enum class CollisionDetectionMode { Discrete, Continuous, ContinuousDynamic, ContinuousSpeculative };

template <>
struct EnumNames<RigidbodyInterpolation> {
    static constexpr std::array<const char*, 3> names{"None", "Interpolate", "Extrapolate"};
};

template <>
struct EnumNames<CollisionDetectionMode> {
    static constexpr std::array<const char*, 4> names{"Discrete", "Continuous", "ContinuousDynamic",
                                                      "ContinuousSpeculative"};
};

// Flags, stored as their sum in data.
enum class RigidbodyConstraints : int32_t {
    None = 0,
    FreezePositionX = 1 << 1,
    FreezePositionY = 1 << 2,
    FreezePositionZ = 1 << 3,
    FreezeRotationX = 1 << 4,
    FreezeRotationY = 1 << 5,
    FreezeRotationZ = 1 << 6,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

// A body the physics moves. Colliders on its object and below it (down to the next body) make up
// its shape. A kinematic body follows its transform and pushes dynamic bodies aside; a dynamic
// body is moved by the simulation, which writes its pose back to the transform after each step.
// Settings are plain fields, read at every step.
class Rigidbody final : public Behaviour {
    GOBBLER_OBJECT(Rigidbody, Behaviour, mass, drag, angularDrag, useGravity, isKinematic, detectCollisions,
                   interpolation, collisionDetectionMode, constraints)
public:
    float mass = 1;
    float drag = 0;  // per second; slows the body down like air
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    bool detectCollisions = true;
    RigidbodyInterpolation interpolation = RigidbodyInterpolation::None;
    CollisionDetectionMode collisionDetectionMode = CollisionDetectionMode::Discrete;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;

    // Units per second. A kinematic body reports the motion of its transform over the last step
    // and ignores velocities set on it.
    Vector3 velocity() const;
    void SetVelocity(Vector3 value);
    // Radians per second about each axis.
    Vector3 angularVelocity() const;
    void SetAngularVelocity(Vector3 value);

    // The body's pose in the simulation; setting it moves body and transform at once.
    Vector3 position() const;
    void SetPosition(Vector3 value);
    Quaternion rotation() const;
    void SetRotation(Quaternion value);

    // Ignored by kinematic bodies.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    // True once the body has come to rest and the simulation stopped moving it.
    bool IsSleeping() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    BodyProxy* proxy_ = nullptr;  // set while the body takes part in the simulation
    // Kept while the body is out of the simulation.
    Vector3 velocity_;
    Vector3 angularVelocity_;
};

}  // namespace engine
