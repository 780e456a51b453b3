/*
 * Runs one emitter: it ages, moves and removes its particles, then adds new ones from bursts and a
 * steady rate. Enabling registers it with the world's ParticleSimulation, which then drives
 * Advance; disabling clears it and signs it off. emitting_ says whether the timeline produces
 * particles, while playing_ can outlast it until the last particle dies. Timed and manual emission
 * both go through Emit, which enforces the particle limit.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/particles/ParticleSimulation.h"

namespace engine {
namespace {

constexpr Vector3 kGravity{0, -9.81f, 0};
// Rate emission keeps fractions of a particle between steps; float frame times must not lose one.
constexpr double kWholeParticleTolerance = 1e-4;

}  // namespace

void ParticleSystem::OnEnable() {
    world()->System<ParticleSimulation>().Add(*this);
    // Room for as many particles as the system can have alive at once, so emitting in play
    // never grows the list.
    double peak = emission.rateOverTime * std::max(main.startLifetime.min, main.startLifetime.max) + 1;
    for (const ParticleBurst& burst : emission.bursts) peak += std::max(burst.count, 0);
    // A rate of 50 with lifetimes up to 2 gives 101, and a burst of 20 makes 121, capped by
    // maxParticles.
    particles_.reserve(static_cast<size_t>(std::clamp(std::ceil(peak), 0.0, static_cast<double>(std::max(main.maxParticles, 0)))));
    if (main.playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    Stop(ParticleSystemStopBehavior::StopEmittingAndClear);
    if (World* w = world()) {
        // The world or its simulation may be absent by now, so both are checked before signing
        // off.
        if (auto* simulation = w->FindSystem<ParticleSimulation>()) simulation->Remove(*this);
    }
}

void ParticleSystem::Play() {
    // A repeated call while emitting keeps the timeline running; after emission has ended, Play
    // restarts it from 0 and leaves live particles alone.
    if (emitting_) return;
    playing_ = emitting_ = true;
    time_ = 0;
    rateAccumulator_ = 0;
}

void ParticleSystem::Stop(ParticleSystemStopBehavior behavior) {
    playing_ = emitting_ = false;
    // Without the clear, live particles keep ageing in Advance until they die.
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) Clear();
}

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count) {
    // Particles that don't fit are dropped, not queued; a limit lowered below the live count gives
    // no room instead of a negative one.
    const int room = std::max(0, main.maxParticles - particleCount());
    const int emitted = std::min(count, room);
    // One allocation for a burst rather than one per doubling; a pooled effect keeps its room.
    const size_t needed = particles_.size() + static_cast<size_t>(std::max(emitted, 0));
    // At least doubling keeps repeated small emits cheap: needing 17 with a capacity of 16 asks
    // for 32.
    if (needed > particles_.capacity()) particles_.reserve(std::max(needed, 2 * particles_.capacity()));
    for (int i = emitted; i > 0; --i) EmitOne();
}

Vector3 ParticleSystem::WorldPosition(const Particle& particle) const {
    if (main.simulationSpace == ParticleSystemSimulationSpace::World) return particle.position;
    // Local particles follow the transform as it moves; its scale plays no part here.
    return transform().position() + transform().rotation() * particle.position;
}

void ParticleSystem::Advance(float gameDeltaTime) {
    const float dt = gameDeltaTime * std::max(0.0f, main.simulationSpeed);
    if (dt <= 0) return;
    // Ageing comes before emission, so particles born in this step start with their full lifetime
    // and unmoved.
    AgeParticles(dt);
    if (emitting_) EmitOverTime(dt);
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::AgeParticles(float dt) {
    for (Particle& p : particles_) p.remainingLifetime -= dt;
    // Expired particles go before the modules run, so survivors have an age below 1.
    std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0; });
    Vector3 gravity = kGravity * main.gravityModifier;
    if (main.simulationSpace == ParticleSystemSimulationSpace::Local) {
        // Local motion is later turned by the transform, so gravity is turned back first. With the
        // system turned 90 degrees about z, world -y becomes local -x.
        gravity = Quaternion::Inverse(transform().rotation()) * gravity;
    }
    for (Particle& p : particles_) {
        // Velocity is updated before position, so gravity already affects this step's movement.
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        ApplyLifetimeModules(p);
    }
}

void ParticleSystem::EmitOverTime(float dt) {
    if (main.duration <= 0) {
        // Nothing to time emission by: such a system only emits through Emit.
        emitting_ = false;
        return;
    }
    // Step cycle by cycle, so bursts repeat in every cycle a long step passes through.
    float remaining = dt;
    while (remaining > 0 && emitting_) {
        // Cuts the step at the cycle's end: duration 1, time 0.9 and 0.3 remaining give steps of
        // 0.1 and then, if looping, 0.2.
        const float step = std::min(remaining, std::max(0.0f, main.duration - time_));
        if (emission.enabled) {
            EmitBursts(time_, time_ + step);
            EmitFromRate(step);
        }
        time_ += step;
        remaining -= step;
        if (time_ < main.duration) continue;
        if (main.looping) {
            time_ = 0;
        } else {
            // Clearing emitting_ ends the loop and discards the rest of the step; playing_ stays
            // set while particles live.
            time_ = main.duration;
            emitting_ = false;
        }
    }
}

void ParticleSystem::EmitBursts(float from, float to) {
    for (const ParticleBurst& burst : emission.bursts) {
        // Start included, end excluded: a burst on the border of two steps fires only in the later
        // one, and one at 0 fires as the cycle starts.
        if (burst.time >= from && burst.time < to) Emit(burst.count);
    }
}

void ParticleSystem::EmitFromRate(float dt) {
    // At 10 per second and steps of 0.016, each step adds 0.16; the seventh reaches 1.12, emits
    // one and carries 0.12 over.
    rateAccumulator_ += static_cast<double>(std::max(0.0f, emission.rateOverTime)) * dt;
    const int count = static_cast<int>(std::floor(rateAccumulator_ + kWholeParticleTolerance));
    // Taken off before Emit applies the limit, so particles refused for lack of room are not made
    // up later.
    rateAccumulator_ -= count;
    Emit(count);
}

void ParticleSystem::EmitOne() {
    Vector3 position;
    Vector3 direction;
    shape.Sample(position, direction);
    Particle p;
    const Vector3 velocity = direction * main.startSpeed.Sample();
    if (main.simulationSpace == ParticleSystemSimulationSpace::World) {
        // Placed in the world once at birth, so later moves of the system leave the particle
        // behind. Velocity is only rotated, as a direction has no position.
        p.position = transform().position() + transform().rotation() * position;
        p.velocity = transform().rotation() * velocity;
    } else {
        p.position = position;
        p.velocity = velocity;
    }
    p.startLifetime = p.remainingLifetime = main.startLifetime.Sample();
    p.startSize = main.startSize.Sample();
    p.startColor = main.startColor;
    // Sets size and colour for age 0, so the particle is ready to draw before its first ageing
    // step.
    ApplyLifetimeModules(p);
    particles_.push_back(p);
}

void ParticleSystem::ApplyLifetimeModules(Particle& p) const {
    const float age = p.normalizedAge();
    // Scales the start value, not the current size, so the factors don't compound from step to
    // step; colour works the same way.
    p.size = sizeOverLifetime.enabled ? p.startSize * sizeOverLifetime.size.Evaluate(age) : p.startSize;
    p.color = colorOverLifetime.enabled ? p.startColor * colorOverLifetime.color.Evaluate(age) : p.startColor;
}

}  // namespace engine
