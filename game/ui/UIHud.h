#pragma once
#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflect.h"

namespace game {

class UIHud : public engine::Behaviour {
    GOBBLER_OBJECT(UIHud, engine::Behaviour)
};

}  // namespace game
