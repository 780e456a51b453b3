#pragma once
#include "engine/core/Component.h"
#include "engine/reflect/Reflect.h"

namespace game {

// Marks an eatable that kills the creature when eaten outside fire mode. Near misses and thrown
// weapons only care about items that carry it.
class Deadly : public engine::Component {
    GOBBLER_OBJECT(Deadly, engine::Component)
};

}  // namespace game
