#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace game {

class Zone;

// The rim of a round arena: loose eatables of its zone that roll past it are put back on the rim
// and bounce inwards.
class InsideCircleBouncer : public engine::Behaviour {
    GOBBLER_OBJECT(InsideCircleBouncer, engine::Behaviour, radius, zone)
public:
    float radius = 0;  // world units
    engine::Ref<Zone> zone;

    void FixedUpdate() override;
};

}  // namespace game
