/*
 * Runs the shop screen by keeping a carousel of creature clones and the tab panels in step.
 * Showing rebuilds the carousel, opens the last tab and centres the equipped creature. From then
 * on each update applies the drag and selects whatever stands at the centre, while a list
 * selection travels the other way through onSelectionChanged. Both paths meet in
 * SelectNewSkinSlot, which ignores the slot already selected and so ends the loop between them.
 * Colours and weapons picked in the lists are previews on the clones until they are applied.
 */
#include "game/ui/shop/UISkins.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/platform/Input.h"
#include "toolkit/pooling/PoolsManager.h"
#include "toolkit/ui/UIUtils.h"

namespace game {

void UISkins::OnSetup() {
    AppController* app = appController.get();
    if (app) {
        app->onRankChange.AddListener(this, [this](int32_t) { OnRankChange(); });
        app->onForcedRankChange.AddListener(this, [this](int32_t) { OnRankChange(); });
        app->onWeaponChanged.AddListener(this, [this] { SetActiveWeapon(); });
    }
    allPanels.clear();
    for (UISkinsSubPanelBase* panel : gameObject().GetComponentsInChildren<UISkinsSubPanelBase>(false)) {
        panel->Setup(app);
        allPanels.emplace_back(panel);
    }
    lastPanel = allPanels.empty() ? engine::Ref<UISkinsSubPanelBase>() : allPanels.front();
    if (characPanel) characPanel->onSelectionChanged.AddListener(this, [this] { OnCharacSelectionChanged(); });
    if (weaponPanel) weaponPanel->onSelectionChanged.AddListener(this, [this] { OnWeaponSelectionChanged(); });
    if (colorPanel) colorPanel->onSelectionChanged.AddListener(this, [this] { OnColorSelectionChanged(); });
    WireButtons();
}

void UISkins::WireButtons() {
    if (closeButton) closeButton->onClick.AddListener(this, [this] { Close(); });
    const auto wireTab = [this](engine::Button* tab, UISkinsSubPanelBase* panel) {
        if (tab) tab->onClick.AddListener(this, [this, ref = engine::Ref<UISkinsSubPanelBase>(panel)] {
            if (ref) OpenPanel(ref.get());
        });
    };
    wireTab(characTab.get(), characPanel.get());
    wireTab(colorTab.get(), colorPanel.get());
    wireTab(weaponTab.get(), weaponPanel.get());
}

// The rebuild must come first, as it clears the selection. The last call is needed because
// OpenPanel does not centre the equipped creature when the characters tab is the one reopened.
void UISkins::Show() {
    UIMenu::Show();
    Refresh();
    if (cam) cam->SetEnabled(true);
    OpenPanel(lastPanel.get());
    GotoCurrentCharac();
}

void UISkins::Hide() {
    UIMenu::Hide();
    if (cam) cam->SetEnabled(false);
}

bool UISkins::OnBack() {
    if (!hideOnBack) return false;
    Close();
    return true;
}

void UISkins::Close() {
    Hide();
    if (appController) appController->Quit();
    if (mainMenu) mainMenu->Show();
}

// Switches every panel off before the chosen one goes on, and calls OnHide on the others alone. A
// full refresh then drops an unapplied choice in the list.
void UISkins::OpenPanel(UISkinsSubPanelBase* panel) {
    if (!panel) return;
    for (const auto& other : allPanels) {
        if (!other) continue;
        other->gameObject().SetActive(false);
        if (other.get() != panel) other->OnHide();
    }
    panel->gameObject().SetActive(true);
    panel->Refresh(true);
    panel->OnShow();
    // The other tabs act on what is equipped, so the carousel returns to the equipped creature.
    // The characters tab must not do this, or browsing would jump back.
    if (panel != characPanel.get()) GotoCurrentCharac();
    // A change of tab ends a colour preview. The test needs the previous tab, so lastPanel is
    // updated after it.
    if (currentSkinSlot && panel != lastPanel.get() && appController) ShowSavedColor(*currentSkinSlot, *appController);
    lastPanel = panel;
}

void UISkins::SelectCurrent() {
    if (!currentSkinSlot || !currentSkinSlot->skinDef || !appController) return;
    appController->SetCurrentSkin(*currentSkinSlot->skinDef);
    UpdateSelection();
}

// Equips the creature only when the purchase succeeds; the rank display is brought up to date
// either way.
void UISkins::PurchaseCurrent() {
    if (!currentSkinSlot || !currentSkinSlot->skinDef || !appController) return;
    Eater& skin = *currentSkinSlot->skinDef;
    if (appController->PurchaseSkin(skin)) appController->SetCurrentSkin(skin);
    UpdateSelection();
}

void UISkins::UpdateSelection() {
    if (selectedRank && currentSkinSlot && currentSkinSlot->skinDef) {
        selectedRank->InitForSkinSelection(*currentSkinSlot->skinDef);
    }
}

void UISkins::Refresh() {
    AppController* app = appController.get();
    if (selectedRank) selectedRank->Setup(app);
    slots.clear();
    // The old slots die with the rebuild; the shop selects nothing until it is asked to centre again.
    currentSkinSlot = nullptr;
    if (skinsContainer) toolkit::UIUtils::DestroyChildren(*skinsContainer);
    if (app && app->metaDef && skinsContainer) {
        float x = 0;
        for (const auto& skinRef : app->metaDef->skins) {
            // The carousel shows a clone of the creature template itself, so only a creature stands in it.
            auto* skin = dynamic_cast<Eater*>(skinRef.get());
            if (!skin) {
                engine::Log::Warning("Shop skipped a skin that is not a creature template", this);
                continue;
            }
            AddCarouselSlot(*skin, x);
            // Advances only past accepted creatures, so a skipped skin leaves no hole: with a
            // spacing of 3 the slots stand at 0, 3, 6.
            x += skinsXDelta;
        }
    }
    // Not a full refresh: the panels keep their slots and selection and just update the states.
    for (const auto& panel : allPanels) {
        if (panel) panel->Refresh(false);
    }
}

// The caller must have checked the controller, its metaDef and the container, which are used here
// without a test.
void UISkins::AddCarouselSlot(Eater& skin, float x) {
    AppController& app = *appController;
    SkinSlot* slot = toolkit::PoolsManager::InstantiatePrefab(slotPrefab, skinsContainer.get(), {x, 0, 0},
                                                              engine::Quaternion::identity(), true);
    if (!slot) return;
    slot->gameObject().name = skin.gameObject().name;
    slot->SetWeapon(dynamic_cast<const WeaponDef*>(app.GetCurrentWeapon()));
    engine::Transform* holder = slot->skinCont ? slot->skinCont.get() : &slot->transform();
    Eater* model = toolkit::PoolsManager::InstantiatePrefab(&skin, holder, engine::Vector3::zero(),
                                                            engine::Quaternion::Euler(0, 180, 0), true);
    if (model) {
        const SkinData& data = app.GetSkinData(skin);
        // With no rank definition for the saved rank, the clone still gets its saved colour.
        if (const EaterRank* rank = app.metaDef->GetRank(data.lastRank)) {
            model->SetRank(data.lastRank, *rank, data.forcedRank);
        } else {
            model->SetVisualRank(data.forcedRank);
        }
    }
    // skinDef points at the template, which is what selections and the controller are compared
    // with; skinInstance is the clone that previews may recolour.
    slot->skinDef = &skin;
    slot->skinInstance = model;
    slots.emplace_back(slot);
}

// Returns true only when the selection really changed. The slot left behind gets its saved colour
// back, so a preview does not stay on it.
bool UISkins::SelectNewSkinSlot(SkinSlot* slot) {
    if (!slot || slot == currentSkinSlot.get()) return false;
    if (SkinSlot* previous = currentSkinSlot.get()) {
        previous->SetSelected(false);
        if (appController) ShowSavedColor(*previous, *appController);
    }
    currentSkinSlot = slot;
    slot->SetSelected(true);
    UpdateSelection();
    return true;
}

// Stops the running snap first, so that two routines never pull the container at once. Centring a
// slot means moving the container to the opposite of its x: a slot at 6 needs the container at -6.
void UISkins::SnapCurrentSkin() {
    if (snapRoutine) StopRoutine(snapRoutine);
    snapRoutine = {};
    if (currentSkinSlot && skinsContainer) snapRoutine = StartRoutine(SnapTo(-currentSkinSlot->transform().localPosition.x));
}

// Moves at constant speed in unscaled time, so a changed time scale does not affect it: at 12
// units per second a frame of 0.02 s covers 0.24 units.
engine::Routine UISkins::SnapTo(float targetX) {
    engine::Vector3 position = skinsContainer->localPosition;
    while (true) {
        co_await engine::EndOfFrame();
        // The container is tested again after every wait, as it may have gone in between.
        if (!skinsContainer) co_return;
        // Exact comparison works because the last step assigns targetX itself instead of adding to
        // it. The handle is cleared one pass after arrival, which lets SelectAtCentre choose
        // again.
        if (position.x == targetX) {
            snapRoutine = {};
            co_return;
        }
        const float step = snapSpeed * engine::Time::unscaledDeltaTime;
        position.x = std::abs(targetX - position.x) <= step ? targetX : position.x + std::copysign(step, targetX - position.x);
        skinsContainer->localPosition = position;
    }
}

bool UISkins::SnapRunning() const { return snapRoutine && IsRoutineRunning(snapRoutine); }

// Selects the slot of the equipped creature and slides to it. If no slot matches, the slide goes
// to the slot already selected, or does not start when there is none.
void UISkins::GotoCurrentCharac() {
    ISkinDefinition* current = appController ? appController->GetCurrentSkin() : nullptr;
    for (const auto& slot : slots) {
        if (slot && slot->skinDef && static_cast<ISkinDefinition*>(slot->skinDef.get()) == current) {
            SelectNewSkinSlot(slot.get());
            break;
        }
    }
    SnapCurrentSkin();
}

void UISkins::SetActiveWeapon() {
    if (appController) ShowWeaponOnAll(dynamic_cast<const WeaponDef*>(appController->GetCurrentWeapon()));
}

void UISkins::ShowWeaponOnAll(const WeaponDef* weapon) {
    for (const auto& slot : slots) {
        if (slot) slot->SetWeapon(weapon);
    }
}

void UISkins::ShowSavedColor(SkinSlot& slot, AppController& app) {
    if (slot.skinInstance && slot.skinDef) slot.skinInstance->SetVisualRank(app.GetSkinData(*slot.skinDef).forcedRank);
}

// Selects the carousel slot without starting a slide; Drag starts one when the pointer is
// released. Showing the equipped weapon again ends any weapon preview.
void UISkins::OnCharacSelectionChanged() {
    const UICharacSlot* selection = characPanel ? characPanel->CurrentSelection.get() : nullptr;
    if (!selection) return;
    for (const auto& slot : slots) {
        if (slot && slot->skinDef.get() == selection->skinDef.get()) {
            SelectNewSkinSlot(slot.get());
            break;
        }
    }
    SetActiveWeapon();
}

void UISkins::OnWeaponSelectionChanged() {
    const UIWeaponSlot* selection = weaponPanel ? weaponPanel->CurrentSelection.get() : nullptr;
    if (selection) ShowWeaponOnAll(selection->skinDef.get());
}

// Recolours the clone alone and saves nothing; SelectNewSkinSlot and OpenPanel put the saved
// colour back.
void UISkins::OnColorSelectionChanged() {
    const UIColorSlot* selection = colorPanel ? colorPanel->CurrentSelection.get() : nullptr;
    if (!selection || !currentSkinSlot || !currentSkinSlot->skinInstance) return;
    currentSkinSlot->skinInstance->SetVisualRank(selection->skinDef.index);
}

void UISkins::Update() {
    Drag();
    SelectAtCentre();
}

// Touches anywhere count, also over buttons: the carousel fills the screen behind them.
void UISkins::Drag() {
    if (!cam || !skinsContainer) return;
    const float fingerX = cam->ScreenPointToRay(engine::Input::pointerPosition()).GetPoint(screenRayDist).x;
    // Taking the start position on the press makes the first movement zero, so the carousel does
    // not jump to the finger.
    if (engine::Input::pointerDown()) lastX = fingerX;
    if (engine::Input::pointerHeld()) {
        skinsContainer->localPosition.x += fingerX - lastX;
        lastX = fingerX;
    }
    if (engine::Input::pointerUp()) SnapCurrentSkin();
}

// A slot is centred when its x and the container's add up to zero. With a spacing of 3 and the
// container at -5, the slot at 6 is 1 away: it is the candidate, and its scale is two thirds of
// the way to selectedScale.
void UISkins::SelectAtCentre() {
    if (!skinsContainer || skinsXDelta <= 0) return;
    const float cx = skinsContainer->localPosition.x;
    const float half = skinsXDelta / 2;
    SkinSlot* candidate = nullptr;
    for (const auto& slot : slots) {
        if (!slot) continue;
        const float d = std::abs(cx + slot->transform().localPosition.x);
        // Neighbours are a full spacing apart, so at most one slot is nearer than half of it.
        // Exactly midway there is none, and the selection stays.
        if (d < half) candidate = slot.get();
        const float t = 1 - engine::Mathf::Clamp01(d / skinsXDelta);
        slot->transform().localScale = engine::Vector3::Lerp(engine::Vector3::one(), selectedScale, t);
    }
    // During a slide the creatures passing the centre must not be selected. After a rebuild
    // nothing is selected until GotoCurrentCharac runs.
    if (!currentSkinSlot || SnapRunning()) return;
    if (SelectNewSkinSlot(candidate) && characPanel && candidate->skinDef) {
        // The panel is opened first because its full refresh would undo a selection made before
        // it.
        OpenPanel(characPanel.get());
        characPanel->SelectSkin(candidate->skinDef);
    }
}

}  // namespace game
