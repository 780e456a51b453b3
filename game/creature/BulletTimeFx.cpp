/*
 * Plays the particle systems through slow motion and eases their simulation speed. Both public
 * calls start the systems and then hand Replace a new transition; only the way back stops the
 * systems at its end.
 */
#include "game/creature/BulletTimeFx.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace game {

void BulletTimeFx::Start() {
    currentSpeed = 1;
    StopAll();
}

void BulletTimeFx::StartBulletTime() {
    PlayAll();
    Replace(SpeedChange(transitionIn, slowSpeed));
}

void BulletTimeFx::StopBulletTime() {
    PlayAll();
    Replace(BackToNormal());
}

void BulletTimeFx::Replace(engine::Routine routine) {
    // Two transitions at once would both write the speed, and an old BackToNormal left running
    // would stop the systems during a new slow-down.
    if (currentRoutine) StopRoutine(currentRoutine);
    currentRoutine = StartRoutine(std::move(routine));
}

engine::Routine BulletTimeFx::SpeedChange(float maxDuration, float targetSpeed) {
    const float startSpeed = currentSpeed;
    float elapsed = 0;
    while (elapsed <= maxDuration) {
        // A transition of no length goes straight to its target.
        const float t = maxDuration > 0 ? elapsed / maxDuration : 1.0f;
        // From speed 1 to 0.5 over 0.5 s with frames of 0.2 s, t is 0, 0.4 and 0.8, giving 1, 0.8
        // and 0.6; the next step passes the duration and ends the loop.
        currentSpeed = engine::Mathf::Lerp(startSpeed, targetSpeed, t);
        SetSpeed(currentSpeed);
        if (maxDuration <= 0) break;
        co_await engine::EndOfFrame();
        elapsed += engine::Time::unscaledDeltaTime;
    }
}

engine::Routine BulletTimeFx::BackToNormal() {
    co_await SpeedChange(transitionOut, 1);
    StopAll();
}

void BulletTimeFx::SetSpeed(float speed) {
    for (const auto& system : systems) {
        if (system) system->main.simulationSpeed = speed;
    }
}

void BulletTimeFx::PlayAll() {
    for (const auto& system : systems) {
        if (system) system->Play();
    }
}

void BulletTimeFx::StopAll() {
    for (const auto& system : systems) {
        if (system) system->Stop();
    }
}

}  // namespace game
