/*
 * Oscillates an object between `p1` and `p2`, two ends that Restart derives from wherever the
 * object stands at that moment. FixedUpdate drives the slide only while `moving` is set.
 * MoveToCenter and Stop clear that flag before they place the object themselves, so the slide does
 * not overwrite their positions.
 */
#include "game/creature/Mover.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace game {

void Mover::Restart() {
    restartPending_ = false;
    moving = true;
    startTime = engine::Time::time;
    center = transform().position();
    // With the centre at x = 4, a delta of 3 and direction -1, `p1` lies at 7 and `p2` at 1: the
    // sign only swaps the ends.
    p1 = center - delta * direction;
    p2 = center + delta * direction;
}

void Mover::OnReset() {
    SetEnabled(true);
    restartPending_ = true;
}

void Mover::FixedUpdate() {
    if (restartPending_) Restart();
    if (!moving || pingPongDuration <= 0) return;
    // The phase offset is a quarter of the duration added to the normalised time, as tuned.
    const float t = engine::Mathf::PingPong((engine::Time::time - startTime) / pingPongDuration + pingPongDuration * 0.25f, 1);
    const float fraction = engine::Mathf::Clamp01(curve.Evaluate(t));
    transform().SetPosition(engine::Vector3::LerpUnclamped(p1, p2, fraction));
}

void Mover::Stop() {
    StopAllRoutines();
    moving = false;
    transform().SetPosition(center);
    SetEnabled(false);
}

engine::Routine Mover::MoveToCenter() {
    moving = false;
    const engine::Vector3 start = transform().position();
    float elapsed = 0;
    while (elapsed < moveToCenterDuration) {
        transform().SetPosition(engine::Vector3::LerpUnclamped(start, center, elapsed / moveToCenterDuration));
        co_await engine::EndOfFrame();
        elapsed += engine::Time::deltaTime;
    }
    transform().SetPosition(center);
}

}  // namespace game
