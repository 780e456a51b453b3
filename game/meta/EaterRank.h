#pragma once
#include <cstdint>

#include "engine/reflect/Reflect.h"

namespace game {

// One rank of a skin: the experience to exceed to leave it and the tongue's reach while in it.
struct EaterRank {
    GOBBLER_FIELDS(xpToNext, maxTongueLenght)

    int32_t xpToNext = 0;
    float maxTongueLenght = 0;
};

}  // namespace game
