#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/particles/Particle.h"
#include "engine/particles/ParticleSystemModules.h"

namespace engine {

enum class ParticleSystemStopBehavior { StopEmitting, StopEmittingAndClear };

// Particles simulated on the CPU once a frame in the world's particle pass, in game time times
// `main.simulationSpeed`. Randomness comes from engine::Random, so a seeded run repeats exactly.
// Scale is ignored: particles keep their authored sizes and speeds under scaled parents.
class ParticleSystem : public Behaviour {
    GOBBLER_OBJECT(ParticleSystem, Behaviour, main, emission, shape, colorOverLifetime, sizeOverLifetime)
public:
    ParticleMainModule main;
    ParticleEmissionModule emission;
    ParticleShapeModule shape;
    ParticleColorOverLifetimeModule colorOverLifetime;
    ParticleSizeOverLifetimeModule sizeOverLifetime;

    // Starts emitting from the start of a cycle; nothing changes while it is already emitting.
    void Play();
    // Stops emitting at once; the particles in flight live out their lives unless cleared.
    void Stop(ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Clear();
    // Emits `count` particles now, playing or not (as many as `main.maxParticles` leaves room for).
    void Emit(int count);

    // From Play until Stop, or until a one-shot system has finished emitting and its last particle died.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    // Something to show or still to come.
    bool IsAlive() const { return emitting_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Seconds into the current emission cycle.
    float time() const { return time_; }
    const std::vector<Particle>& particles() const { return particles_; }
    Vector3 WorldPosition(const Particle& particle) const;

    // One simulation step over `gameDeltaTime` seconds of game time; the particle pass calls it.
    void Advance(float gameDeltaTime);

    void OnEnable() override;
    void OnDisable() override;

private:
    void AgeParticles(float dt);
    void EmitOverTime(float dt);
    void EmitBursts(float from, float to);
    void EmitFromRate(float dt);
    void EmitOne();
    void ApplyLifetimeModules(Particle& particle) const;

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    float time_ = 0;
    double rateAccumulator_ = 0;  // fractions of a particle carried between steps
};

}  // namespace engine
