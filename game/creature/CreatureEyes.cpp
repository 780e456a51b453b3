/*
 * Animates the eyes after the frame's other updates, in three steps: blink, look for food now and
 * then, turn the pupils. Start records the rest scales and rotations, and later frames work from
 * these, so blinks and turns do not add up. FindFood leaves its choice in food_, which Look
 * follows every frame until the next scan.
 */
#include "game/creature/CreatureEyes.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "game/creature/Eatable.h"

namespace game {

void CreatureEyes::Start() {
    random_ = engine::Prng(static_cast<uint64_t>(GetInstanceID()));
    // An empty entry still gets a placeholder, so index i means the same eye in both lists.
    for (const auto& eye : eyes) eyeScales_.push_back(eye ? eye->localScale : engine::Vector3::one());
    for (const auto& pupil : pupils) pupilRest_.push_back(pupil ? pupil->localRotation : engine::Quaternion::identity());
    nextBlink_ = engine::Time::unscaledTime + NextBlinkDelay();
}

float CreatureEyes::NextBlinkDelay() {
    return engine::Mathf::Lerp(blinkInterval.x, blinkInterval.y, static_cast<float>(random_.NextDouble()));
}

void CreatureEyes::LateUpdate() {
    const float now = engine::Time::unscaledTime;
    Blink(now);
    if (now >= nextScan_) {
        FindFood();
        nextScan_ = now + kScanInterval;
    }
    Look(engine::Time::unscaledDeltaTime);
}

void CreatureEyes::Blink(float now) {
    float open = 1;
    if (now >= nextBlink_) {
        // At 0.08 s into a 0.16 s blink the phase is 0.5 and the eye is at a tenth of its height.
        // A duration of 0 skips straight to planning the next blink.
        const float phase = blinkDuration > 0 ? (now - nextBlink_) / blinkDuration : 1;
        if (phase >= 1) {
            nextBlink_ = now + NextBlinkDelay();
        } else {
            open = 1 - 0.9f * std::sin(engine::Mathf::PI * phase);
        }
    }
    for (size_t i = 0; i < eyes.size() && i < eyeScales_.size(); ++i) {
        if (engine::Transform* eye = eyes[i].get()) {
            eye->localScale = {eyeScales_[i].x, eyeScales_[i].y * open, eyeScales_[i].z};
        }
    }
}

void CreatureEyes::FindFood() {
    const engine::Vector3 from = transform().position();
    const engine::Vector3 ahead = transform().forward();
    food_.Reset();
    // Squared distances avoid a square root per item: a lookDistance of 30 gives 900, so food 31
    // away (961) is out.
    float best = lookDistance * lookDistance;
    world()->FindObjectsOfType(eatables_);
    for (Eatable* eatable : eatables_) {
        if (!eatable->IsGood() || eatable->Catched || eatable->destroyed) continue;
        const engine::Vector3 offset = eatable->transform().position() - from;
        const float distance = offset.sqrMagnitude();
        // A positive dot product keeps only food in the half-space ahead.
        if (distance < best && engine::Vector3::Dot(offset, ahead) > 0) {
            best = distance;
            food_ = eatable;
        }
    }
}

void CreatureEyes::Look(float delta) {
    // The exponential makes the pace independent of frame rate: at lookSpeed 12, one frame of 1/30
    // s closes about 33% of the gap, the same as two of 1/60 s.
    const float follow = 1 - std::exp(-lookSpeed * delta);
    for (size_t i = 0; i < pupils.size() && i < pupilRest_.size(); ++i) {
        engine::Transform* pupil = pupils[i].get();
        if (!pupil) continue;
        engine::Quaternion wanted = pupilRest_[i];
        // With no food, or no parent to measure the direction in, the pupil eases back to rest.
        if (const Eatable* food = food_.get(); food && pupil->parent()) {
            const engine::Vector3 world = food->transform().position() - pupil->position();
            const engine::Vector3 local = pupil->parent()->InverseTransformDirection(world).normalized();
            const float angle = engine::Vector3::Angle(engine::Vector3::forward(), local);
            engine::Quaternion turn = engine::Quaternion::FromToRotation(engine::Vector3::forward(), local);
            // Shortens the turn but keeps its direction: 70 degrees with a limit of 35 is cut to
            // half.
            if (angle > maxLookAngle) turn = engine::Quaternion::Slerp(engine::Quaternion::identity(), turn, maxLookAngle / angle);
            wanted = turn * pupilRest_[i];
        }
        pupil->localRotation = engine::Quaternion::Slerp(pupil->localRotation, wanted, follow);
    }
}

}  // namespace game
