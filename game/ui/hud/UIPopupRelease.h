#pragma once
#include <string_view>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflect.h"

namespace game {

// Sits beside a popup's animator: the clip event "Release" at the end of the popup's animation
// gives the popup back to its pool at once, so a busy level reuses a handful of popups instead
// of piling up hidden ones until the next level.
class UIPopupRelease : public engine::Behaviour, public engine::AnimationEventReceiver {
    GOBBLER_OBJECT(UIPopupRelease, engine::Behaviour)
public:
    void OnAnimationEvent(std::string_view function) override;
};

}  // namespace game
