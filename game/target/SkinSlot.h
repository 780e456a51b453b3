#pragma once
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "game/creature/Eater.h"

namespace game {

class WeaponDef;

// One slot of the skins shop: a display copy of a skin holding the selected weapon.
class SkinSlot : public engine::Behaviour {
    GOBBLER_OBJECT(SkinSlot, engine::Behaviour, anim, skinCont, weaponCont)
public:
    engine::Ref<engine::Animator> anim;         // bool "Selected"
    engine::Ref<engine::Transform> skinCont;    // parent of the skin's display copy
    engine::Ref<engine::Transform> weaponCont;  // parent of the weapon's object
    engine::Ref<Eater> skinDef;                 // the creature template shown; filled by the shop
    engine::Ref<Eater> skinInstance;            // its display copy; filled by the shop

    void SetSelected(bool selected);
    // Replaces the weapon shown; a weapon without an object leaves the holder empty.
    void SetWeapon(const WeaponDef* w);
};

}  // namespace game
