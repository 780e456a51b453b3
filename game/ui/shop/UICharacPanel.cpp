/*
 * Supplies the skins tab with its list and carries out its apply and purchase requests. Purchases
 * and skin changes announced by the controller refresh the panel.
 */
#include "game/ui/shop/UICharacPanel.h"

namespace game {

void UICharacPanel::Setup(AppController* controller) {
    UISkinsSubPanel::Setup(controller);
    if (!controller) return;
    controller->onSkinPurchased.AddListener(this, [this](ISkinDefinition&) { Refresh(false); });
    controller->onSkinChanged.AddListener(this, [this] { Refresh(false); });
}

std::vector<UICharacPanel::TDef> UICharacPanel::GetSkinList(AppController& controller) {
    std::vector<TDef> skins;
    if (!controller.metaDef) return skins;
    for (const auto& skin : controller.metaDef->skins) {
        if (skin) skins.emplace_back(skin);
    }
    return skins;
}

// A locked skin is never applied.
void UICharacPanel::OnApplySkin(const TDef& def) {
    if (def && app && app->GetSkinData(*def).unlocked) app->SetCurrentSkin(*def);
}

void UICharacPanel::OnPurchaseSkin(const TDef& def) {
    // The skin is put on only if the purchase succeeds.
    if (def && app && app->PurchaseSkin(*def)) app->SetCurrentSkin(*def);
}

}  // namespace game
