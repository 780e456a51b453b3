#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Gradient.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"

namespace engine {

// A start value drawn for each particle between `min` and `max`; equal ends make a constant.
struct FloatRange {
    GOBBLER_FIELDS(min, max)
    float min = 0;
    float max = 0;

    constexpr FloatRange() = default;
    constexpr FloatRange(float constant) : min(constant), max(constant) {}
    constexpr FloatRange(float min, float max) : min(min), max(max) {}

    // Constants draw nothing, so they leave the shared random sequence alone.
    float Sample() const;
};

// In asset files: 0 Local (particles move with the system's object), 1 World (they stay where
// they were emitted).
enum class ParticleSystemSimulationSpace { Local, World };

struct ParticleMainModule {
    GOBBLER_FIELDS(duration, looping, startLifetime, startSpeed, startSize, startColor, gravityModifier,
                   simulationSpace, simulationSpeed, playOnAwake, maxParticles)
    float duration = 5;  // seconds of one emission cycle
    bool looping = true;
    FloatRange startLifetime{5};
    FloatRange startSpeed{5};
    FloatRange startSize{1};
    Color startColor = Color::white();
    float gravityModifier = 0;  // times the world's gravity
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    float simulationSpeed = 1;  // scales the game time the system runs in
    bool playOnAwake = true;    // plays whenever the system is enabled
    int32_t maxParticles = 1000;
};

struct ParticleBurst {
    GOBBLER_FIELDS(time, count)
    float time = 0;  // seconds into each cycle
    int32_t count = 30;
};

struct ParticleEmissionModule {
    GOBBLER_FIELDS(enabled, rateOverTime, bursts)
    bool enabled = true;
    float rateOverTime = 10;  // particles per second
    std::vector<ParticleBurst> bursts;
};

// In asset files: 0 Sphere, 1 Cone, 2 Box.
enum class ParticleSystemShapeType { Sphere, Cone, Box };

// Where particles start, in the system's own space, and which way they fly.
//   Sphere  anywhere inside `radius`, flying outwards
//   Cone    on a disc of `radius` facing +z, flying forwards and spreading out to `angle` degrees at the rim
//   Box     anywhere inside `boxSize` centred on the object, flying along +z
// Without a shape (or with an unknown one) they start at the object and fly along +z.
struct ParticleShapeModule {
    GOBBLER_FIELDS(enabled, shapeType, radius, angle, boxSize)
    bool enabled = true;
    ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
    float radius = 1;
    float angle = 25;
    Vector3 boxSize{1, 1, 1};

    void Sample(Vector3& position, Vector3& direction) const;
};

// The start colour times `color` at each moment of a particle's life (0 born, 1 dying).
struct ParticleColorOverLifetimeModule {
    GOBBLER_FIELDS(enabled, color)
    bool enabled = false;
    Gradient color;
};

// The start size times `size` at each moment of a particle's life (0 born, 1 dying).
struct ParticleSizeOverLifetimeModule {
    GOBBLER_FIELDS(enabled, size)
    bool enabled = false;
    AnimationCurve size = AnimationCurve::Linear(0, 1, 1, 1);
};

}  // namespace engine
