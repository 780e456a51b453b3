#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace toolkit {

class UIMenusController;

// A screen or popup: shown and hidden by switching its object, or through "Show"/"Hide" triggers
// when its animator has them. A hide animation ends with the clip event "DisableNow", which puts
// the object away once the animation is over. A menu that was not shown since it last went away
// has nothing to animate out: hiding it switches it off at once (the start-up hide of every menu).
class UIMenuBase : public engine::Behaviour, public engine::AnimationEventReceiver {
    GOBBLER_OBJECT(UIMenuBase, engine::Behaviour, animator, toEnableOnShow, hideOnBack)
public:
    using UIMenuEvent = engine::Event<std::string>;                    // the menu object's name
    using UIMenuInteractionEvent = engine::Event<std::string, std::string>;  // name, interaction id

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::GameObject> toEnableOnShow;  // switched on by every show, never off
    bool hideOnBack = false;
    UIMenuEvent onShow;
    UIMenuEvent onHide;
    UIMenuInteractionEvent onInteraction;
    engine::Ref<UIMenusController> menuController;  // set by the owner when it starts, not stored

    virtual void Show();
    virtual void Hide();
    // Whether the back key closed this menu.
    virtual bool OnBack();

    void DisableNow();
    void ResetTrigger(std::string_view id);
    // The hash of the animator parameter of that name; none without an animator on an active object.
    std::optional<int> GetAnimParameter(std::string_view name) const;
    void OnInteraction(const std::string& interactionId);
    void SetMenuController(UIMenusController* controller);

    void OnAnimationEvent(std::string_view function) override;

private:
    bool shown_ = false;  // Show was called and the menu has not gone away since
};

}  // namespace toolkit
