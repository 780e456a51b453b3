#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "game/ui/shop/UIColorSlot.h"
#include "game/ui/shop/UISkinsSubPanel.h"
#include "toolkit/ui/TextWrapper.h"
#include "toolkit/ui/UIIncrementableGauge.h"

namespace game {

// The colours tab: the colour variants of the current skin. A colour not reached yet shows how far
// the skin's rank is from it instead of an apply button.
class UIColorPanel : public UISkinsSubPanel<UIColorSlot> {
    GOBBLER_OBJECT(UIColorPanel, UISkinsSubPanel<UIColorSlot>, gaugeCont, gauge, rankTxt, rankFormat)
public:
    engine::Ref<engine::GameObject> gaugeCont;
    engine::Ref<toolkit::UIIncrementableGauge> gauge;
    engine::Ref<toolkit::TextWrapper> rankTxt;
    std::string rankFormat = "{0}/{1}";  // composite format: rank reached, rank needed

    void Setup(AppController* controller) override;
    void RefreshSelection() override;
    std::vector<TDef> GetSkinList(AppController& controller) override;
    void OnApplySkin(const TDef& def) override;
    void OnPurchaseSkin(const TDef&) override {}

private:
    void ShowRankProgress(const SkinColorVariant& variant);
};

}  // namespace game
