#pragma once
#include "engine/reflect/Reflect.h"
#include "game/ui/UIMenu.h"

namespace game {

class UIMainMenu : public UIMenu {
    GOBBLER_OBJECT(UIMainMenu, UIMenu)
};

}  // namespace game
