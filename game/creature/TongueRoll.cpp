#include <algorithm>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "game/creature/Eatable.h"
#include "game/creature/Tongue.h"

// The tongue's two moving states. Lengths change with real time; the sideways draw of the catch
// with game time.

namespace game {

void Tongue::StartRollOut() { stateMachine.SetState(&ROLL_OUT); }

void Tongue::RollOutStart() {
    SetVisible(true);
    onRollingOut.Invoke();
    if (collider) collider->SetEnabled(true);
    if (fireCollider) fireCollider->SetEnabled(OnFire);
    if (nearMiss) nearMiss->Clear();
    catched.clear();
    // Last, so the tongue's own slow motion is the one in force while it rolls out.
    engine::Time::timeScale = def.timeScale;
}

void Tongue::RollOutUpdate() {
    SetLength(std::min(maxLen, length_ + engine::Time::unscaledDeltaTime * def.rollOutSpeed));
    UpdateColor(length_);
    SnapUpdate();
    // Outside fire mode a held finger keeps the tongue out at full reach.
    if (rolloutOnMax && length_ >= maxLen) StopRollOut();
}

void Tongue::RollOutUp() {
    if (OnFire) {
        rolloutOnMax = true;
    } else {
        StopRollOut();
    }
}

void Tongue::StopRollOut() {
    stateMachine.SetState(&ROLL_IN);
    engine::Time::timeScale = 1;
    rolloutOnMax = false;
}

void Tongue::RollInStart() {
    if (nearMiss) nearMiss->Apply();
    onRollingIn.Invoke();
}

void Tongue::SnapUpdate() {
    const float rootX = transform().position().x;
    const float move = snapSpeedX * engine::Time::deltaTime;
    for (Eatable* item : Pending()) {
        engine::Transform& t = item->transform();
        const float dx = t.position().x - rootX;
        if (engine::Mathf::Abs(dx) <= catchVisualWidth) continue;
        t.SetPosition(t.position() - engine::Vector3(engine::Mathf::Sign(dx) * move, 0, 0));
    }
}

void Tongue::RollInUpdate() {
    const float step = engine::Time::unscaledDeltaTime * def.rollInSpeed;
    SetLength(std::max(0.0f, length_ - step));
    // Outside fire mode the tongue keeps the colour it came back with (or the die colour).
    if (OnFire) UpdateColor(length_);
    SnapUpdate();
    const engine::Vector3 forward = transform().forward();
    // The catch travels back with the tongue; the snap step alone keeps drawing it to the axis.
    for (Eatable* item : Pending()) item->transform().SetPosition(item->transform().position() - forward * step);
    EatArrived(forward);
    if (length_ > 0) return;
    EatAll();
    SetVisible(false);
    onRolledIn.Invoke();
    stateMachine.SetState(&IDLE);
}

void Tongue::EatArrived(const engine::Vector3& forward) {
    const engine::Vector3 mouth = transform().position();
    for (Eatable* item : Pending()) {
        const engine::Vector3 d = item->transform().position() - mouth;
        // Close enough, or already past the mouth.
        if (d.magnitude() <= eatRadius || engine::Vector3::Dot(d, forward) <= 0) Eat(*item);
    }
}

void Tongue::EatAll() {
    for (Eatable* item : Pending()) Eat(*item);
}

}  // namespace game
