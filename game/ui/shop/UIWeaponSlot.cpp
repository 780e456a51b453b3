/*
 * Answers a weapon slot's state through the app controller; an empty definition or a missing app
 * gives false throughout.
 */
#include "game/ui/shop/UIWeaponSlot.h"

namespace game {

bool UIWeaponSlot::IsCurrent() {
    return skinDef && app && app->GetCurrentWeapon() == static_cast<IWeaponDefinition*>(skinDef.get());
}

bool UIWeaponSlot::IsUnlocked() {
    return skinDef && app && app->IsWeaponShownOwned(*skinDef);
}

bool UIWeaponSlot::CanPurchase() { return skinDef && app && app->CanPurchaseWeapon(*skinDef); }

}  // namespace game
