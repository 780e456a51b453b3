/*
 * Drives a shop slot's selection animation and swaps the weapon object under its holder through
 * the object pool.
 */
#include "game/target/SkinSlot.h"

#include <vector>

#include "game/core/AnimatorNames.h"
#include "game/target/WeaponDef.h"
#include "toolkit/pooling/PoolsManager.h"

namespace game {

void SkinSlot::SetSelected(bool selected) {
    if (anim) anim->SetBool(Anim::Selected, selected);
}

void SkinSlot::SetWeapon(const WeaponDef* w) {
    if (!weaponCont) return;
    // Released before the weapon is checked, so a null weapon also empties the holder.
    toolkit::PoolsManager::ReleaseChildren(*weaponCont);
    if (!w || !w->objectPrefab) return;
    toolkit::PoolsManager::InstantiatePrefab(w->objectPrefab, weaponCont.get(), engine::Vector3::zero(),
                                             engine::Quaternion::identity(), true);
}

}  // namespace game
