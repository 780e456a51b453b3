#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Reflect.h"

namespace game {

// Tints the particle system on its object with the base theme's special colour `id`, at its first
// frame and after every theme change.
class AmbiantParticleColor : public engine::Behaviour {
    GOBBLER_OBJECT(AmbiantParticleColor, engine::Behaviour, id)
public:
    std::string id;
    engine::Ref<engine::ParticleSystem> part;  // found at the first frame

    void Start() override;
    void Apply();

private:
    bool warned_ = false;  // a missing colour is reported once
};

}  // namespace game
