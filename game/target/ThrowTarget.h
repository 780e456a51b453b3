#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "toolkit/pooling/PooledObjectListener.h"

namespace game {

// What the creature throws at in the last zone. It counts the throws that reach it; once the
// throws have run out it plays its end animation, whose clip calls "Ended" when it finishes, and
// breaks. The animator must sit on the target's own object for the clip's event to reach it.
class ThrowTarget : public engine::Behaviour,
                    public engine::AnimationEventReceiver,
                    public toolkit::PooledObjectListener {
    GOBBLER_OBJECT(ThrowTarget, engine::Behaviour, hitSystems, hitEmitCount, anim)
public:
    std::vector<engine::Ref<engine::ParticleSystem>> hitSystems;  // burst on every hit
    int32_t hitEmitCount = 1;                                     // particles per system per hit
    engine::Ref<engine::Animator> anim;                           // trigger "End" starts the end

    engine::Event<> onBreak;
    bool Broken = false;
    int32_t HitCount = 0;     // throws that reached it
    int32_t MaxHitCount = 0;  // throws granted for it

    virtual void Init(int32_t maxHit);
    virtual void OnHit();
    virtual void StartEnd();
    virtual void Ended();

    void OnTriggerEnter(engine::Collider& other) override;
    void OnAnimationEvent(std::string_view function) override;

    // A target handed out again with its zone starts whole, with no hit and no listener.
    void OnReset() override;
    void OnRelease() override {}
};

}  // namespace game
