#pragma once
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "game/core/AppController.h"
#include "toolkit/ui/menus/UIMenuBase.h"

namespace game {

// A screen of the game: a menu that knows the app controller and wires itself up in `OnSetup`.
class UIMenu : public toolkit::UIMenuBase {
    GOBBLER_OBJECT(UIMenu, toolkit::UIMenuBase, appController)
public:
    engine::Ref<AppController> appController;

    void Setup(AppController* controller);
    // Screens subscribe to the game's events and wire their buttons here.
    virtual void OnSetup() {}
};

}  // namespace game
