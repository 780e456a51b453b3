/*
 * Fills the weapons tab from the controller's metaDef and passes equipping and buying back to the
 * controller, whose events then refresh the slots in place.
 */
#include "game/ui/shop/UIWeaponsPanel.h"

#include "engine/core/Log.h"

namespace game {

void UIWeaponsPanel::Setup(AppController* controller) {
    UISkinsSubPanel::Setup(controller);
    if (!controller) return;
    controller->onWeaponPurchased.AddListener(this, [this](IWeaponDefinition&) { Refresh(false); });
    controller->onWeaponChanged.AddListener(this, [this] { Refresh(false); });
}

std::vector<UIWeaponsPanel::TDef> UIWeaponsPanel::GetSkinList(AppController& controller) {
    std::vector<TDef> weapons;
    if (!controller.metaDef) return weapons;
    for (const auto& weapon : controller.metaDef->weapons) {
        auto* def = dynamic_cast<WeaponDef*>(weapon.get());
        if (!def) {
            engine::Log::Warning("Shop skipped a weapon that is not a WeaponDef", this);
            continue;
        }
        if (!def->debugOnly) weapons.emplace_back(def);
    }
    return weapons;
}

// Asks for the saved unlocked flag, whereas the slot asks IsWeaponShownOwned; a weapon merely
// shown as owned is not equipped.
void UIWeaponsPanel::OnApplySkin(const TDef& def) {
    if (def && app && app->GetWeaponSavedData(*def).unlocked) app->SetCurrentWeapon(*def);
}

// A purchase that fails leaves the equipped weapon as it is.
void UIWeaponsPanel::OnPurchaseSkin(const TDef& def) {
    if (def && app && app->PurchaseWeapon(*def)) app->SetCurrentWeapon(*def);
}

}  // namespace game
