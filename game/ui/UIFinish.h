#pragma once
#include "engine/reflect/Reflect.h"
#include "game/ui/UIMenu.h"

namespace game {

class UIFinish : public UIMenu {
    GOBBLER_OBJECT(UIFinish, UIMenu)
};

}  // namespace game
