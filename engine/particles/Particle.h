#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

// One live particle. Position and velocity are in the system's simulation space (see
// ParticleSystem::WorldPosition); size and colour already include their over-lifetime factors.
struct Particle {
    Vector3 position;
    Vector3 velocity;
    float startSize = 1;
    float size = 1;
    Color startColor = Color::white();
    Color color = Color::white();
    float startLifetime = 1;
    float remainingLifetime = 1;

    // 0 when born, 1 when it dies.
    float normalizedAge() const { return startLifetime > 0 ? 1 - remainingLifetime / startLifetime : 1; }
};

}  // namespace engine
