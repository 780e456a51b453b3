#include "toolkit/ui/debug/UIDebugToggle.h"

#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "toolkit/ui/debug/Sha256.h"

namespace toolkit {

void UIDebugToggle::Awake() {
    // Development builds stand in for the editor.
    const bool inEditor = engine::Application::isDevelopmentBuild();
    passwordLocked = inEditor ? lockInEditor : true;
    SetEnabled(false);
    if (debugToggle) {
        if (auto* button = debugToggle->GetComponent<engine::Button>()) {
            button->onClick.AddListener(this, [this] { ToggleClicked(); });
        }
    }
    if (passSumbitButton) passSumbitButton->onClick.AddListener(this, [this] { SubmitPassword(); });
    if (holdUnlockButton) holdUnlockButton->onHold.AddListener(this, [this] {
        SetEnabled(true);
        holdOpened_ = true;
    });
}

void UIDebugToggle::Update() {
    // The lift that ends a long press was heard (as a click) before this; a later tap counts again.
    if (!engine::Input::pointerHeld()) holdOpened_ = false;
}

void UIDebugToggle::SetEnabled(bool enabled) {
    if (lockedPanel) lockedPanel->SetActive(enabled && !passwordLocked);
    if (passwordPanel) passwordPanel->SetActive(enabled && passwordLocked);
    if (nonLockedPanel) nonLockedPanel->SetActive(enabled);
    // Invisible is not gone: the button still takes the taps that open the panel.
    if (debugToggle) debugToggle->alpha = (enabled || (!passwordLocked && !forceUnlockHideToggle)) ? 1.0f : 0.0f;
    isVisible = enabled;
}

void UIDebugToggle::ToggleClicked() {
    // The finger that just opened the panel by holding lets go on the opener: that is no tap.
    if (holdOpened_) {
        holdOpened_ = false;
        return;
    }
    if (isVisible) {
        SetEnabled(false);
        return;
    }
    if (!passwordLocked) {
        SetEnabled(true);
        return;
    }
    const float now = engine::Time::unscaledTime;
    tryOpenCount = (now - lastTryOpenTime > maxTryOpenDt) ? 1 : tryOpenCount + 1;
    lastTryOpenTime = now;
    if (tryOpenCount >= tryOpenTapCount) {
        tryOpenCount = 0;
        SetEnabled(true);
    }
}

void UIDebugToggle::SubmitPassword() {
    if (!passInput || password.empty() || Sha256::HexDigest(passInput->text) != password) return;
    passwordLocked = false;
    SetEnabled(true);
}

}  // namespace toolkit
