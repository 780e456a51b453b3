/*
 * Keeps a special's look in step with the aim: IsAligned answers for this item alone,
 * SetAlignedVisual shows the verdict it is given, and SetCatched fixes the caught look until a
 * reset.
 */
#include "game/creature/AlignedEatableSpecial.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "toolkit/pooling/PoolsManager.h"

namespace game {

void AlignedEatableSpecial::Start() { ShowDefault(); }

void AlignedEatableSpecial::ShowDefault() {
    ApplyLook(defaultColor);
    isAligned = false;
    catched = false;
}

void AlignedEatableSpecial::OnReset() {
    if (toolkit::PoolsManager::ResetFieldsFromTemplate(*this)) ShowDefault();
}

bool AlignedEatableSpecial::IsAligned(engine::Vector3 tongueRoot) const {
    const engine::Vector3 p = transform().position();
    // Depth along z is ignored and the limits are included: with maxXDelta 0.5 and a root at x 1,
    // an item at x 1.5 passes on x.
    return std::fabs(p.x - tongueRoot.x) <= maxXDelta && std::fabs(p.y - tongueRoot.y) <= maxYDelta;
}

void AlignedEatableSpecial::SetAlignedVisual(bool aligned) {
    // Repeated calls with the same verdict do not apply the look again.
    if (catched || aligned == isAligned) return;
    if (aligned) {
        isAligned = true;
        ApplyLook(perfectColor);
    } else {
        isAligned = forcePerfect;
        ApplyLook(forcePerfect ? perfectColor : defaultColor);
    }
}

void AlignedEatableSpecial::SetCatched() {
    forcePerfect = true;
    ApplyLook(catchedColor);
    catched = true;
}

void AlignedEatableSpecial::ApplyLook(const engine::Ref<AmbianceSpecialBase>& look) {
    if (look) look->Apply();
}

}  // namespace game
