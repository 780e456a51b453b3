#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/reflect/Reflect.h"

namespace game {

// The slot an eatable holds on its rail; neighbouring slots are caught together.
class RailElem : public engine::Component {
    GOBBLER_OBJECT(RailElem, engine::Component, railIndex)
public:
    int32_t railIndex = 0;
};

}  // namespace game
