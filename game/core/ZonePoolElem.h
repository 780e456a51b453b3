#pragma once
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "game/core/ObstacleDef.h"
#include "game/core/Zone.h"

namespace game {

// One candidate of a zone pool: the zone to build and the obstacle its obstacle rail carries.
struct ZonePoolElem {
    GOBBLER_FIELDS(zonePrefab, obstacleDef)
    engine::Ref<Zone> zonePrefab;
    engine::Ref<ObstacleDef> obstacleDef;
};

}  // namespace game
