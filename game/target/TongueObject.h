#pragma once
#include "engine/core/Component.h"
#include "engine/reflect/Reflect.h"

namespace game {

// Marks a weapon's visual template: the object shown at the tongue's tip and in the shop.
class TongueObject : public engine::Component {
    GOBBLER_OBJECT(TongueObject, engine::Component)
};

}  // namespace game
