/*
 * Passes the variant's skin and rank index to the app controller; without an app or a definition a
 * slot is neither current nor unlocked.
 */
#include "game/ui/shop/UIColorSlot.h"

namespace game {

bool UIColorSlot::IsCurrent() { return app && skinDef && app->IsCurrentSkinColor(*skinDef.skin, skinDef.index); }

bool UIColorSlot::IsUnlocked() {
    return app && skinDef && app->IsCurrentSkinColorUnlocked(*skinDef.skin, skinDef.index);
}

engine::Ref<engine::Texture> UIColorSlot::GetThumb() {
    return skinDef ? skinDef.skin->RankThumb(skinDef.index) : engine::Ref<engine::Texture>();
}

}  // namespace game
