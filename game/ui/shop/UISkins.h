#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "game/target/SkinSlot.h"
#include "game/ui/UIMainMenu.h"
#include "game/ui/UIMenu.h"
#include "game/ui/endscreens/UIEaterRank.h"
#include "game/ui/shop/UICharacPanel.h"
#include "game/ui/shop/UIColorPanel.h"
#include "game/ui/shop/UIWeaponsPanel.h"

namespace game {

// The skins shop: a carousel of every creature, drawn by a camera of its own and dragged sideways
// with the finger, over three tabs of characters, colours and weapons. Buying and equipping go
// through the app controller; its events bring the screen up to date.
class UISkins : public UIMenu {
    GOBBLER_OBJECT(UISkins, UIMenu, mainMenu, selectedRank, cam, skinsXDelta, skinsContainer, slotPrefab, selectedScale,
                   screenRayDist, snapSpeed, characPanel, weaponPanel, colorPanel, closeButton, characTab, colorTab,
                   weaponTab)
public:
    engine::Ref<UIMainMenu> mainMenu;           // reopened on close
    engine::Ref<UIEaterRank> selectedRank;    // rank of the creature under selection
    engine::Ref<engine::Camera> cam;            // draws the carousel while the shop shows
    float skinsXDelta = 3;                      // world units between two creatures
    engine::Ref<engine::Transform> skinsContainer;
    engine::Ref<SkinSlot> slotPrefab;
    engine::Vector3 selectedScale{1.4f, 1.4f, 1.4f};  // a creature exactly at the centre
    float screenRayDist = 10;  // along the camera ray, where the finger's x is read
    float snapSpeed = 12;      // units per second
    engine::Ref<UICharacPanel> characPanel;
    engine::Ref<UIWeaponsPanel> weaponPanel;
    engine::Ref<UIColorPanel> colorPanel;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> characTab;
    engine::Ref<engine::Button> colorTab;
    engine::Ref<engine::Button> weaponTab;

    std::vector<engine::Ref<UISkinsSubPanelBase>> allPanels;
    engine::Ref<UISkinsSubPanelBase> lastPanel;
    std::vector<engine::Ref<SkinSlot>> slots;
    engine::Ref<SkinSlot> currentSkinSlot;
    float lastX = 0;
    engine::RoutineHandle snapRoutine;

    void OnSetup() override;
    void Show() override;
    void Hide() override;
    // The back key leaves the shop as its close button does, through the main menu.
    bool OnBack() override;
    void Close();
    void OpenPanel(UISkinsSubPanelBase* panel);
    void SelectCurrent();
    void PurchaseCurrent();
    void UpdateSelection();
    // Rebuilds the carousel.
    void Refresh();
    bool SelectNewSkinSlot(SkinSlot* slot);
    void SnapCurrentSkin();
    void GotoCurrentCharac();
    void SetActiveWeapon();

    void Update() override;

private:
    // A hidden shop waits: showing rebuilds the carousel anyway, once for all the changes since.
    void OnRankChange() {
        if (gameObject().activeInHierarchy()) Refresh();
    }
    void OnCharacSelectionChanged();
    void OnWeaponSelectionChanged();
    void OnColorSelectionChanged();
    void WireButtons();
    void AddCarouselSlot(Eater& skin, float x);
    void Drag();
    void SelectAtCentre();
    bool SnapRunning() const;
    void ShowWeaponOnAll(const WeaponDef* weapon);
    static void ShowSavedColor(SkinSlot& slot, AppController& app);
    engine::Routine SnapTo(float targetX);
};

}  // namespace game
