/*
 * Does its work once per Apply call, and does nothing on an object without a renderer.
 */
#include "game/ambiance/AmbianceSpecialColor.h"

#include "engine/core/GameObject.h"

namespace game {

void AmbianceSpecialColor::Apply() {
    if (auto* renderer = GetComponent<engine::Renderer>()) AssignSpecialMat(*renderer, id);
}

}  // namespace game
