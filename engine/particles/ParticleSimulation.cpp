/*
 * Holds references to the registered particle systems and advances the live ones in each animation
 * pass.
 */
#include "engine/particles/ParticleSimulation.h"

#include "engine/particles/ParticleSystem.h"

namespace engine {

void ParticleSimulation::Add(ParticleSystem& system) { systems_.emplace_back(&system); }

void ParticleSimulation::Remove(ParticleSystem& system) {
    std::erase_if(systems_, [&](const Ref<ParticleSystem>& s) { return s.get() == &system; });
}

void ParticleSimulation::OnAnimate(World&, float dt) {
    for (const Ref<ParticleSystem>& ref : systems_) {
        if (ParticleSystem* system = ref.get()) system->Advance(dt);
    }
    // Dead references are dropped only after the loop, because erasing inside it would invalidate
    // its iterators.
    std::erase_if(systems_, [](const Ref<ParticleSystem>& s) { return !s; });
}

}  // namespace engine
