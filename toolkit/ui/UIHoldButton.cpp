/*
 * Pressing stores the start time and releasing clears it. Update clears it before invoking onHold,
 * so one press fires once.
 */
#include "toolkit/ui/UIHoldButton.h"

#include "engine/core/Time.h"

namespace toolkit {

void UIHoldButton::OnPointerDown(const engine::PointerEventData&) { holdTime = engine::Time::time; }

void UIHoldButton::OnPointerUp(const engine::PointerEventData&) { holdTime = -1; }

void UIHoldButton::Update() {
    if (holdTime < 0 || engine::Time::time - holdTime <= holdDuration) return;
    holdTime = -1;
    onHold.Invoke();
}

}  // namespace toolkit
