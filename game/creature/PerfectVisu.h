#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Reflect.h"

namespace game {

// A highlight that can be switched on and off; where it is wired is scene data.
class PerfectVisu : public engine::Behaviour {
    GOBBLER_OBJECT(PerfectVisu, engine::Behaviour, system)
public:
    engine::Ref<engine::ParticleSystem> system;
    bool on = false;

    void SetOn(bool value);

    // Off once the system has had its own start-up (play on awake included).
    void Start() override;
};

}  // namespace game
