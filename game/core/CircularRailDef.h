#pragma once
#include <cstdint>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace game {

// Layout and speed of one rail: obstacle rails get it through their ObstacleDef, good rails carry
// their own.
struct CircularRailDef {
    GOBBLER_FIELDS(spawnIndexes, speedMul, allowMirror)
    std::vector<int32_t> spawnIndexes;  // one eatable per entry, at that slot of the rail
    float speedMul = 0;                 // times the rail's reference speed
    bool allowMirror = true;            // whether the level's running direction may flip it
};

}  // namespace game
