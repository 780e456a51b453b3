#pragma once
#include <functional>

#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/particles/ParticleSystem.h"

namespace particle_test {

// A world with one particle system, set up before it is first enabled (so playOnAwake sees the
// settings). Random is seeded: every run draws the same particles.
class ParticleWorld {
public:
    ParticleWorld() { engine::Random::InitState(7); }

    engine::ParticleSystem* Make(const std::function<void(engine::ParticleSystem&)>& configure) {
        engine::GameObject* go = world.CreateGameObject("Effect");
        go->SetActive(false);
        auto* system = go->AddComponent<engine::ParticleSystem>();
        configure(*system);
        go->SetActive(true);
        return system;
    }

    void Tick(int frames, float dt) {
        for (int i = 0; i < frames; ++i) world.Tick(dt);
    }

    engine::World world;
};

}  // namespace particle_test
