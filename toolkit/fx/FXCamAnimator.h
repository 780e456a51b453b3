#pragma once
#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace toolkit {

// Sits on the main camera and lets effects and targets shake it by trigger name.
class FXCamAnimator : public engine::Behaviour {
    GOBBLER_OBJECT(FXCamAnimator, engine::Behaviour, animator)
public:
    engine::Ref<engine::Animator> animator;

    // Nothing without an animator: the camera then simply stays still.
    void Trigger(std::string_view trigger);

    // The main camera's animator of effects, or null when there is no main camera or it has none.
    static FXCamAnimator* OfMainCamera();
};

}  // namespace toolkit
