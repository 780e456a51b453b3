#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/reflect/Reflect.h"

namespace game {

// Picks which entry of a themed colour list the objects below it take.
class AmbianceSpecialAltArrayIndex : public engine::Component {
    GOBBLER_OBJECT(AmbianceSpecialAltArrayIndex, engine::Component, index)
public:
    int32_t index = 0;
};

}  // namespace game
