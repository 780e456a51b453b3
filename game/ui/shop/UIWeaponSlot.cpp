#include "game/ui/shop/UIWeaponSlot.h"

namespace game {

bool UIWeaponSlot::IsCurrent() {
    return skinDef && app && app->GetCurrentWeapon() == static_cast<IWeaponDefinition*>(skinDef.get());
}

bool UIWeaponSlot::IsUnlocked() {
    if (!skinDef || !app) return false;
    return skinDef->purchaseCost == 0 || app->GetWeaponSavedData(*skinDef).unlocked;
}

bool UIWeaponSlot::CanPurchase() { return skinDef && app && app->CanPurchaseWeapon(*skinDef); }

}  // namespace game
