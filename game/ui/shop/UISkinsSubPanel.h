/*
 * Builds a list of slots from the definitions a derived panel supplies and keeps one selection
 * over them. A slot click goes through SelectSkin, which marks the slots, updates the buttons and
 * then tells the listeners. Refresh reads the selection back from the slots' selected flags and
 * does not raise that event, so a redraw starts no preview. Applying and purchasing are left to
 * the derived panel, which receives the selected definition.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/core/AnimatorNames.h"
#include "game/core/AppController.h"
#include "game/ui/shop/UISkinsSubPanelBase.h"
#include "toolkit/pooling/PoolsManager.h"
#include "toolkit/ui/UIIncrementableCounter.h"
#include "toolkit/ui/UIUtils.h"

namespace game {

// The list behind one tab of the shop: a slot per definition, a selection, and the apply and purchase
// buttons for that selection. `TSlot` is a UISkinSlot over the panel's definition handle.
template <class TSlot>
class UISkinsSubPanel : public UISkinsSubPanelBase {
    GOBBLER_OBJECT(UISkinsSubPanel, UISkinsSubPanelBase, slotPrefab, cont, applyButton, purchaseButton,
                   purchaseButtonAnim, purchaseCost, selectedTick, buttonNotif, buttonAnim, addRandomSlot,
                   addEmptySlots)
public:
    using TDef = typename TSlot::Definition;

    engine::Ref<TSlot> slotPrefab;
    engine::Ref<engine::Transform> cont;
    engine::Ref<engine::Button> applyButton;               // optional
    engine::Ref<engine::Button> purchaseButton;            // optional
    engine::Ref<engine::Animator> purchaseButtonAnim;      // optional: bool "on" = affordable
    engine::Ref<toolkit::UIIncrementableCounter> purchaseCost;
    engine::Ref<engine::GameObject> selectedTick;          // optional
    engine::Ref<engine::GameObject> buttonNotif;           // optional
    engine::Ref<engine::Animator> buttonAnim;              // optional: the tab's bool "On"
    bool addRandomSlot = false;
    int32_t addEmptySlots = 0;

    engine::Ref<AppController> app;
    std::vector<engine::Ref<TSlot>> slots;
    engine::Ref<TSlot> CurrentSelection;
    engine::Event<> onSelectionChanged;

    // The states exclude each other: a locked entry shows the purchase button, an unlocked one the
    // apply button, and the current one the tick alone. Without a selection everything stays as it
    // was.
    virtual void RefreshSelection() {
        TSlot* selection = CurrentSelection.get();
        if (!selection) return;
        const bool current = selection->IsCurrent();
        const bool unlocked = selection->IsUnlocked();
        if (applyButton) applyButton->gameObject().SetActive(unlocked && !current);
        if (purchaseButton) purchaseButton->gameObject().SetActive(!unlocked);
        if (purchaseCost) purchaseCost->Init(selection->GetPurchaseCost());
        // Affordability matters only while the purchase button shows, so the animator is left
        // alone for an unlocked entry.
        if (purchaseButton && !unlocked && purchaseButtonAnim) purchaseButtonAnim->SetBool(Anim::PurchaseOn, selection->CanPurchase());
        if (selectedTick) selectedTick->SetActive(current);
    }
    virtual std::vector<TDef> GetSkinList(AppController& controller) = 0;
    virtual void OnSelectSkin(const TDef&) {}
    virtual void OnApplySkin(const TDef& def) = 0;
    virtual void OnPurchaseSkin(const TDef& def) = 0;

    // Runs once per controller, since each call adds listeners. The app is stored before the slots
    // are built because InitSlots reads it; with a null controller the list is empty but the
    // buttons are still wired.
    void Setup(AppController* controller) override {
        app = controller;
        InitSlots();
        // Coins won in the coin shop while this panel shows light the purchase button at once.
        if (app) app->onCurrenciesChanged.AddListener(this, [this] { RefreshSelection(); });
        if (purchaseButton) {
            purchaseButton->onClick.AddListener(this, [this] {
                if (CurrentSelection) OnPurchaseSkin(CurrentSelection->skinDef);
            });
        }
        if (applyButton) {
            applyButton->onClick.AddListener(this, [this] {
                if (CurrentSelection) OnApplySkin(CurrentSelection->skinDef);
            });
        }
    }

    // A full refresh builds new slots, whose set-up selects the current entry, so a choice not yet
    // applied is lost. A partial one keeps the slots and the player's choice.
    void Refresh(bool full) override {
        if (full) InitSlots();
        for (const auto& slot : slots) {
            if (!slot) continue;
            slot->Refresh();
            // If several slots carry the flag, the last one becomes the selection.
            if (slot->selected) CurrentSelection = slot;
        }
        if (buttonNotif) buttonNotif->SetActive(HasNotif());
        RefreshSelection();
    }

    void SelectSkin(const TDef& def) {
        OnSelectSkin(def);
        for (const auto& slot : slots) {
            if (!slot) continue;
            // Two empty handles compare equal, so in a list of handles a click on the random slot
            // selects that slot.
            const bool match = SameDefinition(slot->skinDef, def);
            slot->SetSelected(match);
            if (match) CurrentSelection = slot;
        }
        RefreshSelection();
        // Comes last, so listeners find CurrentSelection and the buttons already up to date.
        onSelectionChanged.Invoke();
    }

    void OnShow() override {
        if (buttonAnim) buttonAnim->SetBool(Anim::ButtonOn, true);
        RefreshSelection();
    }
    void OnHide() override {
        if (buttonNotif) buttonNotif->SetActive(HasNotif());
        if (buttonAnim) buttonAnim->SetBool(Anim::ButtonOn, false);
    }
    bool HasNotif() override { return false; }

    void OnSlotClick(const TDef& def) { SelectSkin(def); }

protected:
    // The order of creation is the order on screen: the random slot, the definitions, then the
    // spacers. Spacers are not put in slots, so refresh and selection pass over them.
    void InitSlots() {
        if (cont) toolkit::UIUtils::DestroyChildren(*cont);
        slots.clear();
        if (!app) return;
        if (addRandomSlot) AddSlot(TDef{});
        for (const TDef& def : GetSkinList(*app)) AddSlot(def);
        for (int32_t i = 0; i < addEmptySlots && cont; ++i) {
            engine::GameObject* spacer = world()->CreateGameObject("Empty", cont.get());
            // UIGridLayout gives a cell only to children with a RectTransform; without one the
            // spacer would take no place.
            spacer->AddComponent<engine::RectTransform>();
        }
    }

private:
    void AddSlot(const TDef& def) {
        TSlot* slot = toolkit::PoolsManager::InstantiatePrefab(slotPrefab, cont.get());
        if (!slot) return;
        // Makes the slot visible even if its template is kept inactive.
        slot->gameObject().SetActive(true);
        slot->Setup(app.get(), def, [this](const TDef& clicked) { OnSlotClick(clicked); });
        slots.emplace_back(slot);
    }
};

}  // namespace game
