/*
 * Answers a shop slot's questions about its skin by asking the app controller. Without a skin or
 * controller the answers are false or zero.
 */
#include "game/ui/shop/UICharacSlot.h"

namespace game {

bool UICharacSlot::IsCurrent() {
    return skinDef && app && app->GetCurrentSkin() == skinDef.get();
}

bool UICharacSlot::IsUnlocked() {
    return skinDef && app && app->IsSkinShownOwned(*skinDef);
}

bool UICharacSlot::CanPurchase() { return skinDef && app && app->CanPurchaseSkin(*skinDef); }

int64_t UICharacSlot::GetPurchaseCost() { return skinDef && app ? app->GetSkinPurchaseCost(*skinDef) : 0; }

// The first rank's thumbnail stands for the whole skin.
engine::Ref<engine::Texture> UICharacSlot::GetThumb() { return skinDef ? skinDef->RankThumb(0) : engine::Ref<engine::Texture>(); }

}  // namespace game
