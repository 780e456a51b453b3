#include "game/core/InputController.h"

namespace game {

// The user interface's blocker test comes with the UI widgets; until then no element takes a
// press, as in a scene without buttons.
bool InputController::IsInputBlocked(engine::Vector2) const { return false; }

}  // namespace game
