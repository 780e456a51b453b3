#include "game/ambiance/AmbianceSpecialColor.h"

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "game/ambiance/AmbianceController.h"

namespace game {

void AmbianceSpecialColor::Apply() {
    auto* renderer = GetComponent<engine::Renderer>();
    if (!renderer) return;
    if (engine::Material* material = AmbianceController::FindSpecialMat(id)) {
        renderer->sharedMaterial = material;
    } else {
        engine::Log::Error("AmbianceSpecialColor failed to find special material id " + id, this);
    }
}

}  // namespace game
