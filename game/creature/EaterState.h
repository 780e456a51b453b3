#pragma once
#include <cstdint>

#include "engine/reflect/Reflect.h"

namespace game {

// One size stage of the creature: the score to gather in it before growing to the next, and the
// body's uniform scale at its start and at its end.
struct EaterState {
    GOBBLER_FIELDS(scoreToNext, minScale, maxScale)

    int32_t scoreToNext = 0;
    float minScale = 1;
    float maxScale = 1;
};

}  // namespace game
