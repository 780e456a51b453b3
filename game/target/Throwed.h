#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Reflect.h"
#include "toolkit/fx/FX.h"
#include "toolkit/pooling/PooledObjectListener.h"

namespace game {

class CoreDef;
class Eatable;

// The weapon in flight towards the final target. It ignores everything that is not deadly; a
// deadly piece stops it, unless it was thrown in fire mode, in which case it smashes the piece (and
// the piece's connected group) and flies on, still on fire.
class Throwed : public engine::Behaviour, public toolkit::PooledObjectListener {
    GOBBLER_OBJECT(Throwed, engine::Behaviour, body, destroyedFx)
public:
    engine::Ref<engine::Rigidbody> body;
    engine::Ref<toolkit::FX> destroyedFx;  // played where an obstacle stopped the throw

    engine::Event<> OnHitObstacle;
    bool OnFire = false;

    // Sends the throw straight along the spawner's facing, from the spawner's offset spot.
    void Setup(const CoreDef& coreDef, const engine::Transform& spawner, bool onFire);

    void OnTriggerEnter(engine::Collider& other) override;

    // A throw handed out again carries no listener of an earlier throw.
    void OnReset() override;
    void OnRelease() override {}

private:
    void Smash(Eatable& eatable);
    void Stop();
};

}  // namespace game
