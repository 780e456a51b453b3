#pragma once
#include <functional>

#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "game/ui/UIMenu.h"

namespace game {

// A yes/no question whose answers the caller supplies (quitting a level, for one).
class UIConfirmPopup : public UIMenu {
    GOBBLER_OBJECT(UIConfirmPopup, UIMenu, confirmButton, cancelButton)
public:
    using Action = std::function<void()>;

    engine::Ref<engine::Button> confirmButton;
    engine::Ref<engine::Button> cancelButton;
    Action OnConfirmCallback;  // either may be empty
    Action OnCancelCallback;

    void Awake() override;
    using UIMenu::Show;
    void Show(Action confirm, Action cancel);
    void OnConfirm();
    void OnCancel();
    // The back key always closes it as a "no", whatever `hideOnBack` says.
    bool OnBack() override;
};

}  // namespace game
