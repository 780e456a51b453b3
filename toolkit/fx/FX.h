#pragma once
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Reflect.h"
#include "toolkit/fx/SFX.h"
#include "toolkit/fx/SFXInstance.h"

namespace toolkit {

// A one-shot effect template: particles, an optional animation, an optional sound and an optional
// camera reaction, played as a pooled instance at a spawner. A DelayedDestroy on the template gives
// each instance back to its pool; without one an instance stays until its parent goes.
class FX : public engine::Behaviour {
    GOBBLER_OBJECT(FX, engine::Behaviour, animator, particlesArray, soundFx, cameraTrigger, defaultSpawningCont,
                   particles)
public:
    engine::Ref<engine::Animator> animator;  // told "Play"
    std::vector<engine::Ref<engine::ParticleSystem>> particlesArray;  // played and stopped together
    SFX soundFx;  // played under the effect's own object
    std::string cameraTrigger;  // sent to the main camera's FXCamAnimator
    engine::Ref<engine::GameObject> defaultSpawningCont;  // spot used when no spawner is given
    engine::Ref<engine::ParticleSystem> particles;

    // The sound of the last play; none once it has ended or when the effect has no sound.
    SFXInstance* SfxInstance() const { return sfxInstance_.get(); }

    // The way the game plays every effect: nothing for a missing template.
    static FX* TryPlayInstance(FX* fx, engine::GameObject* spawnerObj, engine::Transform* otherParent);
    // An instance from the pool under `otherParent` (the spawner when none), at the spawner's pose.
    FX* PlayInstance(engine::GameObject* spawnerObj, engine::Transform* otherParent);
    FX* PlayNow() { return PlayInstance(nullptr, nullptr); }

    void PlayParticles();
    void StopParticles();
    // Every particle system of the effect starts its particles in `color` (a catch bursts in the
    // colour of what was caught); a pooled instance keeps it until it is tinted again.
    void SetStartColor(engine::Color color);

private:
    void PlayInternal();

    engine::Ref<SFXInstance> sfxInstance_;
};

}  // namespace toolkit
