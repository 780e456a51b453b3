/*
 * Opens and closes a menu and keeps its controller's stack in step. Show activates the object,
 * fires the animation trigger and pushes the menu; Hide pops it first, then either starts the hide
 * animation or calls DisableNow directly. On the animated path the object stays active until the
 * clip event arrives through OnAnimationEvent.
 */
#include "toolkit/ui/menus/UIMenuBase.h"

#include "toolkit/ui/menus/UIMenusController.h"

namespace toolkit {
namespace {

// The animator triggers a menu may have.
constexpr const char* showTrigger = "Show";
constexpr const char* hideTrigger = "Hide";

}  // namespace

void UIMenuBase::Show() {
    // Comes before the triggers because GetAnimParameter finds nothing while the animator's object
    // is switched off.
    gameObject().SetActive(true);
    shown_ = true;
    if (toEnableOnShow) toEnableOnShow->SetActive(true);
    // A hide trigger still waiting from an earlier call could otherwise close the menu just
    // opened.
    ResetTrigger(hideTrigger);
    if (auto show = GetAnimParameter(showTrigger)) animator->SetTrigger(*show);
    onShow.Invoke(gameObject().name);
    if (menuController) menuController->PushPopup(this);
}

void UIMenuBase::Hide() {
    onHide.Invoke(gameObject().name);
    if (menuController) menuController->PopPopup(this);
    ResetTrigger(showTrigger);
    const auto hide = GetAnimParameter(hideTrigger);
    // The flag stays set while the hide animation plays, since just DisableNow clears it.
    if (hide && shown_ && gameObject().activeInHierarchy()) {
        animator->SetTrigger(*hide);  // the animation switches the object off when it is done
    } else {
        DisableNow();
    }
}

bool UIMenuBase::OnBack() {
    if (!hideOnBack) return false;
    Hide();
    return true;
}

void UIMenuBase::DisableNow() {
    shown_ = false;
    gameObject().SetActive(false);
}

void UIMenuBase::ResetTrigger(std::string_view id) {
    if (auto parameter = GetAnimParameter(id)) animator->ResetTrigger(*parameter);
}

std::optional<int> UIMenuBase::GetAnimParameter(std::string_view name) const {
    if (!animator || !animator->gameObject().activeSelf()) return std::nullopt;
    // Read from the controller, so the answer holds before the animator has run its first frame.
    const engine::AnimatorController* controller = animator->runtimeAnimatorController.get();
    // A menu without a matching parameter gets no value, which callers take as having no such
    // animation.
    if (!controller) return std::nullopt;
    for (const engine::AnimatorControllerParameter& parameter : controller->parameters) {
        if (parameter.name == name) return engine::Animator::StringToHash(parameter.name);
    }
    return std::nullopt;
}

void UIMenuBase::OnInteraction(const std::string& interactionId) {
    onInteraction.Invoke(gameObject().name, interactionId);
}

void UIMenuBase::SetMenuController(UIMenusController* controller) { menuController.Reset(controller); }

void UIMenuBase::OnAnimationEvent(std::string_view function) {
    if (function == "DisableNow") DisableNow();
}

}  // namespace toolkit
