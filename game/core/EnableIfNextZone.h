#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "game/core/IZoneListener.h"
#include "toolkit/pooling/PooledObjectListener.h"

namespace game {

// Shows an object (or runs a behaviour) only while its zone is the one the creature aims at.
class EnableIfNextZone : public engine::Behaviour, public IZoneListener, public toolkit::PooledObjectListener {
    GOBBLER_OBJECT(EnableIfNextZone, engine::Behaviour, target, targetBehaviour, disableCurrent)
public:
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::Behaviour> targetBehaviour;
    bool disableCurrent = false;  // hide again once the creature has landed

    // Switches the target, not this component (it hides Behaviour's own switch on purpose).
    void SetEnabled(bool enabled);

    void Awake() override { SetEnabled(false); }
    void SetLater() override {}
    void SetNext() override { SetEnabled(true); }
    void SetCleared() override {}
    void SetCurrent() override {
        if (disableCurrent) SetEnabled(false);
    }
    void SetPast() override {}

    // A reused zone hides its target again, as a new one does.
    void OnReset() override { SetEnabled(false); }
    void OnRelease() override {}
};

}  // namespace game
