#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Prng.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/Reflect.h"

namespace game {

class Eatable;

// The creature's eyes: they blink now and then, and the pupils turn towards the nearest food in
// front. Looks only: nothing of the game reads them, and they draw from their own random numbers
// so a level plays out the same with or without them. Runs on real time, so the eyes stay lively
// in slow motion.
class CreatureEyes : public engine::Behaviour {
    GOBBLER_OBJECT(CreatureEyes, engine::Behaviour, eyes, pupils, blinkInterval, blinkDuration, maxLookAngle, lookSpeed,
                   lookDistance)
public:
    std::vector<engine::Ref<engine::Transform>> eyes;    // flattened to blink
    std::vector<engine::Ref<engine::Transform>> pupils;  // turned about their own origin, the eye's centre
    engine::Vector2 blinkInterval{2, 5};                 // seconds between two blinks, drawn in this range
    float blinkDuration = 0.16f;                         // seconds the eyes take to close and open again
    float maxLookAngle = 35;                             // degrees a pupil turns at most
    float lookSpeed = 12;                                // how quickly the pupils follow, per second
    float lookDistance = 30;                             // food farther away is not looked at

    void Start() override;
    void LateUpdate() override;

private:
    static constexpr float kScanInterval = 0.2f;  // seconds between two searches for food

    void Blink(float now);
    void FindFood();
    void Look(float delta);
    float NextBlinkDelay();

    std::vector<engine::Vector3> eyeScales_;
    std::vector<engine::Quaternion> pupilRest_;
    engine::Ref<Eatable> food_;
    std::vector<Eatable*> eatables_;  // scanned for food, kept from scan to scan
    engine::Prng random_{0};
    float nextBlink_ = 0;
    float nextScan_ = 0;
};

}  // namespace game
