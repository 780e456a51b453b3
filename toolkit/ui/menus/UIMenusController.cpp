#include "toolkit/ui/menus/UIMenusController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/platform/Input.h"
#include "toolkit/ui/menus/UIMenusSetupListener.h"

namespace toolkit {

void UIMenusController::Awake() {
    InitSubMenus();
    // Screens that look for their parts among their active children must see them before the hide.
    std::vector<UIMenusSetupListener*> listeners;
    for (const auto& component : gameObject().components()) {
        if (auto* listener = dynamic_cast<UIMenusSetupListener*>(component.get())) listeners.push_back(listener);
    }
    for (UIMenusSetupListener* listener : listeners) listener->OnMenusCollected(*this);
    if (defaultMenu) {
        defaultMenu->Show();
        HideAllExcept(defaultMenu.get());
    } else {
        HideAll();
    }
}

void UIMenusController::Update() {
    // On release, as the system's own back navigation does: a key still held changes nothing yet.
    if (engine::Input::backKeyUp()) OnBackKey();
}

void UIMenusController::InitSubMenus() {
    AllSubMenus.clear();
    for (UIMenuBase* menu : gameObject().GetComponentsInChildren<UIMenuBase>(true)) AllSubMenus.emplace_back(menu);
    for (const engine::Ref<UIMenuBase>& menu : AllSubMenus) {
        if (menu) InitSubMenu(*menu);
    }
}

void UIMenusController::InitSubMenu(UIMenuBase& menu) { menu.SetMenuController(this); }

void UIMenusController::HideAll() { HideAllExcept(nullptr); }

void UIMenusController::HideAllExcept(const UIMenuBase* except) {
    // A copy: a hide may end up changing the menu list.
    const std::vector<engine::Ref<UIMenuBase>> menus = AllSubMenus;
    for (const engine::Ref<UIMenuBase>& menu : menus) {
        if (menu && menu.get() != except) menu->Hide();
    }
}

void UIMenusController::PushPopup(UIMenuBase* popup) { popupStack.emplace_back(popup); }

void UIMenusController::PopPopup(const UIMenuBase* popup) {
    // Entries of destroyed menus go too, so the stack never fills with the dead.
    std::erase_if(popupStack, [popup](const engine::Ref<UIMenuBase>& entry) { return !entry || entry.get() == popup; });
}

void UIMenusController::OnBackKey() {
    // Walk a copy: menus closed on the way leave the stack, not the walk.
    const std::vector<engine::Ref<UIMenuBase>> open = popupStack;
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        if (*it && (*it)->OnBack()) return;
    }
}

}  // namespace toolkit
