/*
 * Switches whichever of the two optional targets is assigned, or both.
 */
#include "game/core/EnableIfNextZone.h"

namespace game {

void EnableIfNextZone::SetEnabled(bool enabled) {
    if (target) target->SetActive(enabled);
    if (targetBehaviour) targetBehaviour->SetEnabled(enabled);
}

}  // namespace game
