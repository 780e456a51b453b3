#include "game/ambiance/AmbianceSpecialColorArray.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "game/ambiance/AmbianceController.h"
#include "game/ambiance/AmbianceSpecialAltArrayIndex.h"

namespace game {

size_t AmbianceSpecialColorArray::ChosenPosition() const {
    const auto* alt = GetComponentInParent<AmbianceSpecialAltArrayIndex>(true);
    const int32_t index = alt ? alt->index : 0;
    const auto last = static_cast<int32_t>(ids.size()) - 1;
    return static_cast<size_t>(std::clamp(index, 0, std::max(last, 0)));
}

void AmbianceSpecialColorArray::Apply() {
    auto* renderer = GetComponent<engine::Renderer>();
    if (!renderer) return;
    if (ids.empty()) {
        engine::Log::Error("AmbianceSpecialColorArray has no special material ids", this);
        return;
    }
    const std::string& id = ids[ChosenPosition()];
    if (engine::Material* material = AmbianceController::FindSpecialMat(id)) {
        renderer->sharedMaterial = material;
    } else {
        engine::Log::Error("AmbianceSpecialColorArray failed to find special material id " + id, this);
    }
}

}  // namespace game
