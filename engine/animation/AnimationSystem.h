#pragma once
#include <vector>

#include "engine/core/World.h"

namespace engine {

class Animator;

// The world's animation pass: every enabled animator evaluates once a frame, after the frame's
// routines and before LateUpdate, in the order the animators were enabled.
class AnimationSystem : public WorldSystem {
public:
    static constexpr int kOrder = 100;  // before the particle pass
    int order() const override { return kOrder; }

    void Add(Animator& animator);
    void Remove(Animator& animator);
    void OnAnimate(World& world, float dt) override;

private:
    std::vector<Ref<Animator>> animators_;
    std::vector<Ref<Animator>> walked_;  // this frame's copy of `animators_`
};

}  // namespace engine
