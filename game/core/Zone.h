#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"
#include "game/core/SpawnPoint.h"
#include "game/creature/Rail.h"
#include "game/target/CurrencySpawner.h"
#include "game/target/ThrowTarget.h"
#include "toolkit/fx/FX.h"
#include "toolkit/pooling/PooledObjectListener.h"

namespace game {

class AlignedEatableSpecial;
class Eatable;

// One stop of the level: the creature sits in one zone and eats the contents of the next. The zone
// keeps the eatables still in place, knows when it is empty or was cleared in one shot (perfect),
// and passes its state changes on to the listeners inside it.
class Zone : public engine::Behaviour, public toolkit::PooledObjectListener {
    GOBBLER_OBJECT(Zone, engine::Behaviour, zoneAddPreDelta, zoneAddPostDelta, postDeltaPool, jumpOutDurationMul,
                   jumpOutRotation, jumpInDurationMul, jumpInAddRotation, jumpInDelay, jumpInFx, perfectFx,
                   currencySpawner, eaterPos, goodSpawner, obstacleRail, goodRails, optional, skipJump, last)
public:
    int32_t zoneAddPreDelta = 0;   // world units along z before the zone
    int32_t zoneAddPostDelta = 0;  // world units along z reserved after it
    std::vector<engine::Vector2> postDeltaPool;  // candidate (x, y) shifts of the zones that follow
    float jumpOutDurationMul = 1;
    engine::Vector3 jumpOutRotation{360, 0, 0};  // degrees
    float jumpInDurationMul = 1;
    engine::Vector3 jumpInAddRotation;  // degrees
    float jumpInDelay = 0;              // seconds
    engine::Ref<toolkit::FX> jumpInFx;   // a landing here; none: the creature's own landing effect
    engine::Ref<toolkit::FX> perfectFx;  // the zone was cleared in one shot
    engine::Ref<ThrowTarget> throwTarget;  // the final target, found at construction
    engine::Ref<CurrencySpawner> currencySpawner;  // spills the coins of the broken target
    engine::Ref<engine::Transform> eaterPos;
    engine::Ref<SpawnPoint> goodSpawner;
    engine::Ref<Rail> obstacleRail;
    std::vector<engine::Ref<Rail>> goodRails;
    bool optional = false;  // nothing in it needs eating: always empty
    bool skipJump = false;  // never landed in: passed together with the next zone
    bool last = false;      // the final zone of the level

    std::vector<engine::Ref<Eatable>> eatables;              // still in place
    std::vector<engine::Ref<AlignedEatableSpecial>> aligneds;  // the aligned specials among them
    int32_t totalToCatch = 0;     // good eatables given at construction
    int32_t catchedThisTurn = 0;  // good eatables caught since the current shot began

    void Assign(Eatable& eatable);
    // Lights the aligned specials when every one of them lies in the tongue's line.
    void UpdateAligned(engine::Vector3 tongueRoot);
    // Finds the zone's throw target and counts the good eatables it was given.
    void InitGlobal();
    void InitTurn() { catchedThisTurn = 0; }
    // Every good eatable (two at least) caught by one shot.
    bool PerfectTurn() const { return totalToCatch >= 2 && catchedThisTurn == totalToCatch; }
    void SpawnPerfect();
    // Optional zones always are; a zone with a throw target once the target broke; any other
    // zone once no good eatable is left in it.
    bool CheckEmpty() const;
    // Good eatables still in place: neither caught nor gone.
    int32_t GoodLeft() const;
    // Wakes the eatables: they get their physics.
    void Activate();
    void Clear();

    void SetLater();
    void SetNext();
    void SetCleared();
    void SetCurrent();
    void SetPast();

    // A zone handed out again starts with no eatables and no counts of its earlier level.
    void OnReset() override;
    // Its eatables, still in place or on their way out, go back with it.
    void OnRelease() override;

private:
    std::vector<engine::Ref<Eatable>> assigned_;  // every eatable given since the zone was handed out

    void Forget(const Eatable& eatable);
    template <class Call>
    void TellListeners(Call call);
};

}  // namespace game
