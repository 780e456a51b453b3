#include "game/ui/shop/UIColorSlot.h"

namespace game {

namespace {

bool OfCurrentSkin(const SkinColorVariant& variant, AppController& app) {
    return variant && app.GetCurrentSkin() == static_cast<ISkinDefinition*>(variant.skin.get());
}

}  // namespace

bool UIColorSlot::IsCurrent() {
    return app && OfCurrentSkin(skinDef, *app) && app->GetCurrentSkinForcedRankIdx() == skinDef.index;
}

bool UIColorSlot::IsUnlocked() {
    return app && OfCurrentSkin(skinDef, *app) && app->IsCurrentSkinRankUnlocked(skinDef.index);
}

engine::Ref<engine::Texture> UIColorSlot::GetThumb() {
    const Eater::Rank* rank = skinDef.rank();
    return rank ? rank->thumb : engine::Ref<engine::Texture>();
}

}  // namespace game
