#pragma once
#include <vector>

#include "engine/reflect/Reflect.h"
#include "game/ui/shop/UISkinsSubPanel.h"
#include "game/ui/shop/UIWeaponSlot.h"

namespace game {

// The weapons tab: every weapon on sale; developer-only weapons stay out.
class UIWeaponsPanel : public UISkinsSubPanel<UIWeaponSlot> {
    GOBBLER_OBJECT(UIWeaponsPanel, UISkinsSubPanel<UIWeaponSlot>)
public:
    void Setup(AppController* controller) override;
    std::vector<TDef> GetSkinList(AppController& controller) override;
    void OnApplySkin(const TDef& def) override;
    void OnPurchaseSkin(const TDef& def) override;
};

}  // namespace game
