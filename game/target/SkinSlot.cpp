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
    const std::vector<engine::Transform*> shown = weaponCont->children();
    for (engine::Transform* child : shown) toolkit::PoolsManager::ReleaseObject(&child->gameObject());
    if (!w || !w->objectPrefab) return;
    toolkit::PoolsManager::InstantiatePrefab(w->objectPrefab, weaponCont.get(), engine::Vector3::zero(),
                                             engine::Quaternion::identity(), true);
}

}  // namespace game
