/*
 * Lists one entry per rank of the current skin and, for a locked selection, fills a gauge and a
 * text with the rank progress. Controller events drive the redraw, so applying a colour here just
 * forwards its rank index.
 */
#include "game/ui/shop/UIColorPanel.h"

#include "engine/core/Log.h"
#include "toolkit/ui/CompositeFormat.h"

namespace game {

void UIColorPanel::Setup(AppController* controller) {
    UISkinsSubPanel::Setup(controller);
    if (!controller) return;
    controller->onSkinPurchased.AddListener(this, [this](ISkinDefinition&) { Refresh(false); });
    // The list is derived from the current skin, so a new skin needs the slots rebuilt; the other
    // two events change slot states alone.
    controller->onSkinChanged.AddListener(this, [this] { Refresh(true); });
    controller->onForcedRankChange.AddListener(this, [this](int32_t) { Refresh(false); });
}

std::vector<UIColorPanel::TDef> UIColorPanel::GetSkinList(AppController& controller) {
    std::vector<TDef> variants;
    ISkinDefinition* skin = controller.GetCurrentSkin();
    if (!skin) return variants;
    for (int32_t i = 0; i < skin->RankCount(); ++i) variants.push_back({skin, i});
    return variants;
}

void UIColorPanel::OnApplySkin(const TDef& def) {
    if (app) app->ForceCurrentSkinVisualRank(def.index);
}

void UIColorPanel::RefreshSelection() {
    UISkinsSubPanel::RefreshSelection();
    UIColorSlot* selection = CurrentSelection.get();
    if (!selection) return;
    const bool locked = !selection->IsUnlocked();
    if (gaugeCont) gaugeCont->SetActive(locked);
    if (locked) ShowRankProgress(selection->skinDef);
}

// Indexes count from zero and are shown from one: a colour of index 4 with current index 2 gives
// 3/5 and a gauge at 0.6. The gauge moves even without a text.
void UIColorPanel::ShowRankProgress(const SkinColorVariant& variant) {
    if (!app) return;
    const int64_t needed = variant.index + 1;
    const int64_t reached = app->GetCurrentRankIdx() + 1;
    if (gauge && needed > 0) gauge->QuickResetToLevel(0, static_cast<float>(reached) / static_cast<float>(needed));
    if (!rankTxt) return;
    bool ok = true;
    rankTxt->SetText(toolkit::FormatComposite(rankFormat, {reached, needed}, ok));
    if (!ok) engine::Log::Warning("Shop rank format \"" + rankFormat + "\" cannot be read", this);
}

}  // namespace game
