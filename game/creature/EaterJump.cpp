/*
 * Moves the creature through a queue of zones, one jump at a time. JumpTo adds a zone and starts
 * the queue if no jump is running; JumpToNext takes the oldest usable zone and starts
 * JumpToRoutine, which flies there, calls Land and then asks for the next. currentZone stays the
 * zone being left until Land replaces it, so its jump-out settings shape the flight.
 */
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "game/core/AnimatorNames.h"
#include "game/core/Zone.h"
#include "game/creature/Eater.h"
#include "game/services/FeatureActive.h"
#include "game/services/Features.h"
#include "toolkit/haptics/VibrationManager.h"

// Jumps from zone to zone. Requests queue up; each jump runs in physics steps along the creature's
// curves and lands exactly on the zone's spot.

namespace game {

void Eater::JumpTo(Zone& zone) {
    pendingTargets.emplace_back(&zone);
    // With a jump under way the new zone just waits: the running routine calls JumpToNext when it
    // finishes.
    if (!JumpRunning()) JumpToNext();
}

bool Eater::JumpRunning() const { return jumpRoutine && IsRoutineRunning(jumpRoutine); }

void Eater::JumpToNext() {
    SetTongueOut(false);
    while (!pendingTargets.empty()) {
        engine::Ref<Zone> zone = pendingTargets.front();
        // Removed before the checks, so a vanished or skipped zone cannot hold up the loop.
        pendingTargets.erase(pendingTargets.begin());
        // Skipped zones are passed over without landing.
        if (!zone || zone->skipJump) continue;
        jumpRoutine = StartRoutine(JumpToRoutine(zone));
        return;
    }
    jumpRoutine = {};
}

engine::Routine Eater::JumpToRoutine(engine::Ref<Zone> zone) {
    if (currentZone) currentZone->SetPast();
    if (zone && zone->jumpInDelay > 0) co_await engine::Seconds(zone->jumpInDelay);
    // The zone may have gone during the delay, so it is tested again before use.
    if (!zone) co_return;
    SetTrigger(Anim::Jump);
    // Clears an Eat trigger still waiting in the animator, which could otherwise fire after the
    // jump began.
    if (anim) anim->ResetTrigger(Anim::Eat);

    engine::Transform& t = transform();
    const engine::Vector3 initPos = t.position();
    const float outMul = currentZone ? currentZone->jumpOutDurationMul : 1.0f;
    const engine::Vector3 outRotation = currentZone ? currentZone->jumpOutRotation : engine::Vector3();
    const engine::Vector3 targetRotation = outRotation + zone->jumpInAddRotation;
    // A jumpDuration of 0.6 with factors 1.5 and 0.5 lasts 0.45 seconds. At 0 the loop is skipped,
    // so progress never divides by zero, and the creature lands at once.
    const float realJumpDuration = jumpDuration * outMul * zone->jumpInDurationMul;
    float remaining = realJumpDuration;
    while (remaining > 0 && zone) {
        const float progress = 1 - remaining / realJumpDuration;
        // Read again in each step, so the flight follows a zone that moves.
        const engine::Vector3 landing = zone->eaterPos ? zone->eaterPos->position() : zone->transform().position();
        // Unclamped, so a curve that goes above 1 carries the creature past the landing spot
        // before it settles.
        engine::Vector3 position = engine::Vector3::LerpUnclamped(initPos, landing, moveZCurve.Evaluate(progress));
        position.y += moveYCurve.Evaluate(progress);
        t.SetPosition(position);
        const float turn = jumpRotationCurve.Evaluate(progress);
        t.localRotation = engine::Quaternion::Euler(engine::Vector3::LerpUnclamped({}, targetRotation, turn));
        co_await engine::NextFixedStep();
        remaining -= engine::Time::fixedDeltaTime;
    }
    if (zone) Land(*zone, targetRotation);
    // Reached even when the zone vanished in flight, so the rest of the queue goes on.
    JumpToNext();
}

void Eater::Land(Zone& zone, engine::Vector3 targetRotation) {
    engine::Transform& t = transform();
    // The last step of the flight ends before progress 1, so position and turn are set exactly
    // here.
    t.SetPosition(zone.eaterPos ? zone.eaterPos->position() : zone.transform().position());
    t.localRotation = engine::Quaternion::Euler(targetRotation);
    zone.Clear();
    currentZone = &zone;
    zone.SetCurrent();
    // In the last zone the win effect below comes on top of this one.
    PlayFx(zone.jumpInFx ? zone.jumpInFx.get() : endJumpFx.get());
    if (zone.last) {
        PlayFx((FeatureActive(Features::FEAT_TREE_ENDING) ? newWinFx : winFx).get());
        toolkit::VibrationManager::Vibrate(toolkit::VibrationType::BIG);
    } else {
        toolkit::VibrationManager::Vibrate(toolkit::VibrationType::SMALL);
    }
}

}  // namespace game
