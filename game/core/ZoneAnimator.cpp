/*
 * Turns each state call into its configured animator trigger through one helper, so a component
 * with no animator set ignores them all.
 */
#include "game/core/ZoneAnimator.h"

namespace game {

void ZoneAnimator::SetLater() { Trigger(laterTrigger); }
void ZoneAnimator::SetNext() { Trigger(nextTrigger); }
void ZoneAnimator::SetCleared() { Trigger(clearedTrigger); }
void ZoneAnimator::SetCurrent() { Trigger(currentTrigger); }
void ZoneAnimator::SetPast() { Trigger(pastTrigger); }

void ZoneAnimator::Trigger(const std::string& trigger) {
    if (anim) anim->SetTrigger(trigger);
}

}  // namespace game
