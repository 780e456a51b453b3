/*
 * Stores the controller before calling OnSetup, so overrides can already use it.
 */
#include "game/ui/UIMenu.h"

namespace game {

void UIMenu::Setup(AppController* controller) {
    appController.Reset(controller);
    OnSetup();
}

}  // namespace game
