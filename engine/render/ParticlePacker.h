#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

class ParticleSystem;

// One particle as the drawing side streams it: world centre and size, then colour.
struct ParticleInstance {
    float x, y, z, size;
    float r, g, b, a;
};

// Turns a particle system's particles into the instance stream, reusing its buffers from call to
// call so a frame allocates nothing.
class ParticlePacker {
public:
    // The particles in world space. With `backToFront` they come farthest first along
    // `viewForward` from `viewPosition`, as alpha blending needs; otherwise in birth order.
    const std::vector<ParticleInstance>& Pack(const ParticleSystem& system, Vector3 viewPosition, Vector3 viewForward,
                                              bool backToFront);

private:
    std::vector<ParticleInstance> birthOrder_;
    std::vector<ParticleInstance> sorted_;
    std::vector<std::pair<float, uint32_t>> depths_;
};

}  // namespace engine
