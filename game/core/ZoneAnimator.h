/*
 * Lets an animator follow a zone's state: each IZoneListener call fires the trigger whose name is
 * held in the matching field.
 */
#pragma once
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "game/core/IZoneListener.h"

namespace game {

// Plays the zone's state changes on an animator, one trigger per state.
class ZoneAnimator : public engine::Component, public IZoneListener {
    GOBBLER_OBJECT(ZoneAnimator, engine::Component, anim, laterTrigger, currentTrigger, nextTrigger, pastTrigger,
                   clearedTrigger)
public:
    // Optional: without it the state calls do nothing.
    engine::Ref<engine::Animator> anim;
    // These names are reflected fields, and each has to match a trigger parameter of the animator
    // for its state to show.
    std::string laterTrigger = "Later";
    std::string currentTrigger = "Current";
    std::string nextTrigger = "Next";
    std::string pastTrigger = "Past";
    std::string clearedTrigger = "Cleared";

    void SetLater() override;
    void SetNext() override;
    void SetCleared() override;
    void SetCurrent() override;
    void SetPast() override;

private:
    void Trigger(const std::string& trigger);
};

}  // namespace game
