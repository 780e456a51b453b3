#include "engine/animation/AnimationSystem.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"

namespace engine {

void AnimationSystem::Add(Animator& animator) { animators_.emplace_back(&animator); }

void AnimationSystem::Remove(Animator& animator) {
    std::erase_if(animators_, [&](const Ref<Animator>& a) { return a.get() == &animator; });
}

void AnimationSystem::OnAnimate(World&, float dt) {
    // Events may enable, disable or destroy animators; walk a copy and re-check each one. The
    // copy is a member, so its room is kept from frame to frame.
    walked_.assign(animators_.begin(), animators_.end());
    for (const Ref<Animator>& ref : walked_) {
        Animator* animator = ref.get();
        if (!animator || !animator->isActiveAndEnabled()) continue;
        animator->Advance(animator->updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime : dt);
    }
    std::erase_if(animators_, [](const Ref<Animator>& a) { return !a; });
}

}  // namespace engine
