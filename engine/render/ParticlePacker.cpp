/*
 * Copies a system's particles into a flat stream in world space and, on request, orders them by
 * depth. The sort works on small pairs of depth and index, and the full instances are then copied
 * once into a second buffer. The result refers to one of the packer's own buffers, so the next
 * Pack call overwrites it.
 */
#include "engine/render/ParticlePacker.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"

namespace engine {

const std::vector<ParticleInstance>& ParticlePacker::Pack(const ParticleSystem& system, Vector3 viewPosition,
                                                          Vector3 viewForward, bool backToFront) {
    const std::vector<Particle>& particles = system.particles();
    // ParticleSystem::WorldPosition, with the system's transform read once rather than per particle.
    const bool local = system.main.simulationSpace == ParticleSystemSimulationSpace::Local;
    const Vector3 origin = local ? system.transform().position() : Vector3::zero();
    const Quaternion rotation = local ? system.transform().rotation() : Quaternion::identity();
    birthOrder_.resize(particles.size());
    for (size_t i = 0; i < particles.size(); ++i) {
        const Particle& p = particles[i];
        const Vector3 w = local ? origin + rotation * p.position : p.position;
        birthOrder_[i] = {w.x, w.y, w.z, p.size, p.color.r, p.color.g, p.color.b, p.color.a};
    }
    if (!backToFront) return birthOrder_;
    depths_.resize(particles.size());
    for (size_t i = 0; i < particles.size(); ++i) {
        const ParticleInstance& p = birthOrder_[i];
        // Negated so that an ascending sort puts the farthest first: depths 2 and 9 become -2 and
        // -9, and -9 leads. Equal depths fall back to the index, which keeps birth order.
        depths_[i] = {-Vector3::Dot(Vector3{p.x, p.y, p.z} - viewPosition, viewForward), static_cast<uint32_t>(i)};
    }
    std::sort(depths_.begin(), depths_.end());
    sorted_.resize(particles.size());
    for (size_t i = 0; i < depths_.size(); ++i) sorted_[i] = birthOrder_[depths_[i].second];
    return sorted_;
}

}  // namespace engine
