#pragma once
#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflect.h"

namespace game {

// What every shop slot has in common, whatever it sells: lets a slot template be found on its object.
class UISkinSlotBase : public engine::Behaviour {
    GOBBLER_OBJECT(UISkinSlotBase, engine::Behaviour)
};

}  // namespace game
