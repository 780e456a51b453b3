/*
 * Hands a renderer the controller's own material copy, not a duplicate, so later repaints reach it
 * without another call. A failed lookup leaves the renderer's material as it was.
 */
#include "game/ambiance/AmbianceSpecialBase.h"

#include "engine/core/Log.h"
#include "game/ambiance/AmbianceController.h"

namespace game {

void AmbianceSpecialBase::AssignSpecialMat(engine::Renderer& renderer, const std::string& id) {
    if (engine::Material* material = AmbianceController::FindSpecialMat(id)) {
        renderer.sharedMaterial = material;
    } else {
        engine::Log::Error(std::string(TypeName()) + " failed to find special material id " + id, this);
    }
}

}  // namespace game
