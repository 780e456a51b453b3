#pragma once
#include <cstdint>

#include "engine/reflect/Reflect.h"
#include "game/core/CircularRailDef.h"
#include "game/creature/EatableGroup.h"
#include "game/creature/EatableType.h"

namespace game {

// Carries eatables along a path. Its eatables are its children; each holds a slot (`RailElem`).
class Rail : public EatableGroup {
    // "type" already names the component in a template, so the eatable type is stored as "railType".
    GOBBLER_OBJECT(Rail, EatableGroup, (type, railType), refDuration, spawnDef, ambianceIndex)
public:
    EatableType type = EatableType::GOOD;  // what construction puts on a good rail
    float refDuration = 0;                 // seconds of one reference lap; 0 = none
    CircularRailDef spawnDef;              // slots, speed factor and mirroring of a good rail
    int32_t ambianceIndex = 0;             // colour variant of its eatables
    float speed = 0;                       // set by Setup; the sign is the direction

    void Setup(float speedMult) { speed = GetRefSpeed() * speedMult; }
    using EatableGroup::AddObject;
    void AddObject(Eatable& eatable, int32_t index);
    // Lays the eatables out once they are all added.
    virtual void Apply() {}
    virtual float GetRefSpeed() const = 0;
};

}  // namespace game
