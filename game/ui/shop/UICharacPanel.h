/*
 * Fills in the skin-specific steps of the shared sub-panel: which definitions it lists, and what
 * applying or buying one does.
 */
#pragma once
#include <vector>

#include "engine/reflect/Reflect.h"
#include "game/ui/shop/UICharacSlot.h"
#include "game/ui/shop/UISkinsSubPanel.h"

namespace game {

// The characters tab: every creature skin on sale.
class UICharacPanel : public UISkinsSubPanel<UICharacSlot> {
    GOBBLER_OBJECT(UICharacPanel, UISkinsSubPanel<UICharacSlot>)
public:
    // The override runs the base set-up first, then adds its own listeners.
    void Setup(AppController* controller) override;
    std::vector<TDef> GetSkinList(AppController& controller) override;
    void OnApplySkin(const TDef& def) override;
    void OnPurchaseSkin(const TDef& def) override;
};

}  // namespace game
