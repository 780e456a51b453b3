#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "toolkit/ui/UIHoldButton.h"

namespace toolkit {

// The lock in front of the debug panel: an invisible button that opens it after a quick series of
// taps or a long press, behind a password outside development builds.
class UIDebugToggle : public engine::Behaviour {
    GOBBLER_OBJECT(UIDebugToggle, engine::Behaviour, debugToggle, nonLockedPanel, lockedPanel, lockInEditor,
                   tryOpenTapCount, maxTryOpenDt, passwordPanel, passwordLocked, password, holdUnlockButton,
                   passInput, passSumbitButton, forceUnlockHideToggle, lastTryOpenTime, tryOpenCount, isVisible)
public:
    engine::Ref<engine::CanvasGroup> debugToggle;  // with a button; its transparency hides it
    engine::Ref<engine::GameObject> nonLockedPanel;
    engine::Ref<engine::GameObject> lockedPanel;
    bool lockInEditor = false;
    int32_t tryOpenTapCount = 4;
    float maxTryOpenDt = 0.25f;  // unscaled seconds between two counted taps
    engine::Ref<engine::GameObject> passwordPanel;
    bool passwordLocked = true;
    // The SHA-256 hex digest of the password, so the build never carries the word itself.
    // Empty: no password opens the lock.
    std::string password;
    engine::Ref<UIHoldButton> holdUnlockButton;
    engine::Ref<engine::InputField> passInput;
    engine::Ref<engine::Button> passSumbitButton;
    bool forceUnlockHideToggle = false;
    float lastTryOpenTime = 0;
    int32_t tryOpenCount = 0;
    bool isVisible = false;

    void SetEnabled(bool enabled);
    void ToggleClicked();
    void SubmitPassword();

    void Awake() override;
    void Update() override;

private:
    bool holdOpened_ = false;  // a long press opened the panel and its finger is still down
};

}  // namespace toolkit
