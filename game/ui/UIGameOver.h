#pragma once
#include "engine/reflect/Reflect.h"
#include "game/ui/UIMenu.h"

namespace game {

class UIGameOver : public UIMenu {
    GOBBLER_OBJECT(UIGameOver, UIMenu)
};

}  // namespace game
