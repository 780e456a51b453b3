/*
 * Defines the weapon variant of a shop slot, with price and thumbnail read straight from the
 * weapon's definition. An empty slot costs 0 and has no thumbnail, while ownership is asked of the
 * controller.
 */
#pragma once
#include "engine/reflect/Reflect.h"
#include "game/target/WeaponDef.h"
#include "game/ui/shop/UISkinSlot.h"

namespace game {

// A weapon in the weapons list.
class UIWeaponSlot : public UISkinSlot<engine::Ref<WeaponDef>> {
    GOBBLER_OBJECT(UIWeaponSlot, UISkinSlot<engine::Ref<WeaponDef>>)
public:
    bool IsCurrent() override;
    bool IsUnlocked() override;
    bool CanPurchase() override;
    int64_t GetPurchaseCost() override { return skinDef ? skinDef->purchaseCost : 0; }
    engine::Ref<engine::Texture> GetThumb() override { return skinDef ? skinDef->thumbnail : engine::Ref<engine::Texture>(); }
};

}  // namespace game
