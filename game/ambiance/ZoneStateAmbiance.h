#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "game/ambiance/AmbianceSpecialBase.h"
#include "game/core/IZoneListener.h"
#include "game/core/Zone.h"
#include "toolkit/pooling/PooledObjectListener.h"

namespace game {

// A zone decoration's look: `defaultState` while the zone waits ahead, `cleared` once it is emptied
// before the creature gets there, `done` once the creature has arrived.
class ZoneStateAmbiance : public engine::Behaviour, public IZoneListener, public toolkit::PooledObjectListener {
    GOBBLER_OBJECT(ZoneStateAmbiance, engine::Behaviour, defaultState, cleared, done)
public:
    engine::Ref<AmbianceSpecialBase> defaultState;
    engine::Ref<AmbianceSpecialBase> cleared;
    engine::Ref<AmbianceSpecialBase> done;
    engine::Ref<Zone> parentZone;  // found at creation
    bool wasDone = false;
    bool wasCleared = false;

    void Awake() override;
    // Watches for the zone being emptied until one of the two final looks is on.
    void Update() override;

    void SetLater() override;
    void SetNext() override {}
    void SetCleared() override {}
    void SetCurrent() override;
    void SetPast() override {}

    // A reused zone starts over: neither reached nor emptied.
    void OnReset() override;
    void OnRelease() override {}

private:
    static void Show(const engine::Ref<AmbianceSpecialBase>& look);
};

}  // namespace game
