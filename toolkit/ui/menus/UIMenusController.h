#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "toolkit/ui/menus/UIMenuBase.h"

namespace toolkit {

// Owns every menu below its object: links them to itself, keeps the menus that are open in the
// order they were shown, and lets the back key close the topmost one that accepts it.
class UIMenusController : public engine::Behaviour {
    GOBBLER_OBJECT(UIMenusController, engine::Behaviour, defaultMenu)
public:
    engine::Ref<UIMenuBase> defaultMenu;  // shown at creation; none hides every menu
    // Every menu below this object, inactive ones included, in hierarchy order.
    std::vector<engine::Ref<UIMenuBase>> AllSubMenus;
    // Open menus, oldest first; a menu shown twice stands in it twice.
    std::vector<engine::Ref<UIMenuBase>> popupStack;

    void InitSubMenus();
    virtual void InitSubMenu(UIMenuBase& menu);
    // Hides every menu, open or not.
    void HideAll();
    void HideAllExcept(const UIMenuBase* except);
    void PushPopup(UIMenuBase* popup);
    void PopPopup(const UIMenuBase* popup);

    void Awake() override;
    void Update() override;

private:
    void OnBackKey();
};

}  // namespace toolkit
