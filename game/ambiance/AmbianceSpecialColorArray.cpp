/*
 * Resolves a colour variant to one material id and assigns that material to the object's renderer.
 */
#include "game/ambiance/AmbianceSpecialColorArray.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/ambiance/AmbianceSpecialAltArrayIndex.h"

namespace game {

size_t AmbianceSpecialColorArray::ChosenPosition() const {
    const auto* alt = GetComponentInParent<AmbianceSpecialAltArrayIndex>(true);
    const int32_t index = alt ? alt->index : 0;
    const auto last = static_cast<int32_t>(ids.size()) - 1;
    // Out-of-range indices go to the nearest end: with 3 ids, 5 gives 2 and -1 gives 0. The inner
    // max keeps the upper bound from falling below 0 for an empty list, which std::clamp does not
    // allow.
    return static_cast<size_t>(std::clamp(index, 0, std::max(last, 0)));
}

void AmbianceSpecialColorArray::Apply() {
    auto* renderer = GetComponent<engine::Renderer>();
    if (!renderer) return;
    if (ids.empty()) {
        engine::Log::Error("AmbianceSpecialColorArray has no special material ids", this);
        return;
    }
    AssignSpecialMat(*renderer, ids[ChosenPosition()]);
}

}  // namespace game
