/*
 * Runs each move as one routine that waits, blends the position along two curves and may release
 * the object at the end. A new start stops the routine before it.
 */
#include "toolkit/ui/UIMoveToTarget.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "toolkit/pooling/PoolsManager.h"

namespace toolkit {

void UIMoveToTarget::OnEnable() { StartMove(); }

void UIMoveToTarget::Start() {
    if (!rectTransform) rectTransform = GetComponent<engine::RectTransform>();
    if (autoStart) StartMove();
}

void UIMoveToTarget::StartMove() {
    // Two moves at once would fight over the position: the latest request wins.
    if (move_) StopRoutine(move_);
    move_ = StartRoutine(Move());
}

engine::Routine UIMoveToTarget::Move() {
    co_await engine::EndOfFrame();
    co_await engine::Seconds(initialDelay);
    // A move can begin before Start has filled this reference, so it is looked up here as well.
    if (!rectTransform) rectTransform = GetComponent<engine::RectTransform>();
    if (!rectTransform) {
        engine::Log::Error("UIMoveToTarget " + gameObject().name + ": the object has no RectTransform to move", this);
        co_return;
    }
    if (target && animDuration > 0) {
        // Start and offset are read once: a target that moves later is not followed.
        const engine::Vector2 start = rectTransform->anchoredPosition();
        const engine::Vector3 destination = target->localPosition;
        const engine::Vector2 offset{destination.x - start.x, destination.y - start.y};
        float remaining = animDuration;
        while (remaining > 0) {
            // Time comes off before the curves are read, so the last pass has p at 1 or beyond:
            // 0.5 s in frames of 0.2 s gives 0.4, 0.8 and 1.2.
            remaining -= engine::Time::deltaTime;
            const float p = 1 - remaining / animDuration;
            rectTransform->SetAnchoredPosition({start.x + xCurve.Evaluate(p) * offset.x, start.y + yCurve.Evaluate(p) * offset.y});
            co_await engine::EndOfFrame();
        }
    }
    // Reached without a target or duration too, so such an object is still released.
    if (destroyOnEnd) PoolsManager::ReleaseObject(&gameObject());
}

}  // namespace toolkit
