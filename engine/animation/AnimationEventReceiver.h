#pragma once
#include <string_view>

namespace engine {

// Implemented by behaviours that answer clip events. Every component on the animator's object that
// implements it receives each event, named by the clip ("Ended", "DisableNow").
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void OnAnimationEvent(std::string_view function) = 0;
};

}  // namespace engine
