/*
 * Animates a tree piece's uniform scale in a routine that advances once per frame, and triggers
 * its opening animation on request.
 */
#include "game/target/TreeBranch.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "game/core/AnimatorNames.h"

namespace game {

void TreeBranch::Grow() {
    // Two running routines would both write the scale.
    StopRoutine(growing_);
    growing_ = StartRoutine(GrowRoutine());
}

void TreeBranch::Open() {
    if (anim) anim->SetTrigger(Anim::BranchOpen);
}

engine::Routine TreeBranch::GrowRoutine() {
    float remaining = duration;
    // A zero duration skips the loop, and with it the division, and goes straight to the final
    // scale.
    while (remaining > 0) {
        SetUniformScale(engine::Mathf::Lerp(scaleMin, scaleMax, curve.Evaluate(1 - remaining / duration)));
        remaining -= engine::Time::deltaTime;
        co_await engine::EndOfFrame();
    }
    SetUniformScale(scaleMax);
}

void TreeBranch::SetUniformScale(float scale) { transform().localScale = {scale, scale, scale}; }

}  // namespace game
