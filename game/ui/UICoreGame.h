#pragma once
#include "engine/reflect/Reflect.h"
#include "game/ui/UIMenu.h"

namespace game {

class UICoreGame : public UIMenu {
    GOBBLER_OBJECT(UICoreGame, UIMenu)
};

}  // namespace game
