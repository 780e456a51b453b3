#pragma once
#include <vector>

#include "engine/animation/AnimationSystem.h"
#include "engine/core/World.h"

namespace engine {

class ParticleSystem;

// The world's particle pass: every enabled particle system steps once a frame, right after the
// animators (so an animation that plays or moves a system is seen the same frame).
class ParticleSimulation : public WorldSystem {
public:
    static constexpr int kOrder = AnimationSystem::kOrder + 1;
    int order() const override { return kOrder; }

    void Add(ParticleSystem& system);
    void Remove(ParticleSystem& system);
    void OnAnimate(World& world, float dt) override;

private:
    std::vector<Ref<ParticleSystem>> systems_;
};

}  // namespace engine
