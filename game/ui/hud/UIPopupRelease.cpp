/*
 * Gives its own object back to the pool on one named clip event, ignoring others.
 */
#include "game/ui/hud/UIPopupRelease.h"

#include "engine/core/GameObject.h"
#include "toolkit/pooling/PoolsManager.h"

namespace game {

void UIPopupRelease::OnAnimationEvent(std::string_view function) {
    if (function == "Release") toolkit::PoolsManager::ReleaseObject(&gameObject());
}

}  // namespace game
