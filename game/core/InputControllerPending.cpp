#include "game/core/InputController.h"

#include "toolkit/ui/UIUtils.h"

namespace game {

// A press on a button or a UI blocker belongs to the user interface, not to the game.
bool InputController::IsInputBlocked(engine::Vector2 position) const { return toolkit::UIUtils::IsInputBlocked(position); }

}  // namespace game
