#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Selectable.h"

namespace toolkit {

// Squashes a button while the finger holds it and lets it spring back with a small wobble when
// the finger lifts. It works on top of whatever scale the object has, so a button whose animator
// pulses its scale squashes too.
class UIPressSquash : public engine::Behaviour {
    GOBBLER_OBJECT(UIPressSquash, engine::Behaviour, selectable, pressedScale, stiffness, damping)
public:
    engine::Ref<engine::Selectable> selectable;  // none: the one on this object
    float pressedScale = 0.9f;
    float stiffness = 500;  // spring pull per unit of squash, per second squared
    float damping = 20;     // below 2 * sqrt(stiffness): a little overshoot on the way back

    // The factor the object's scale is multiplied by now (1 at rest).
    float Squash() const { return squash_; }

    void Awake() override;
    // After the animators, so an animated scale is squashed rather than overwritten.
    void LateUpdate() override;
    void OnDisable() override;

private:
    bool AtRest(float target) const;

    float squash_ = 1;
    float speed_ = 0;
    engine::Vector3 base_;     // the scale the object would have unsquashed
    engine::Vector3 written_;  // what this component last wrote, to tell when someone else set it
};

}  // namespace toolkit
