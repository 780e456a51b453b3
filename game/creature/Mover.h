#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"
#include "game/core/IZoneListener.h"
#include "toolkit/pooling/PooledObjectListener.h"

namespace game {

// Slides its zone back and forth while the zone lies ahead, glides it back to its centre when the
// creature is about to jump in, and holds it there once the creature has landed.
class Mover : public engine::Behaviour, public IZoneListener, public toolkit::PooledObjectListener {
    GOBBLER_OBJECT(Mover, engine::Behaviour, delta, curve, pingPongDuration, moveToCenterDuration, direction)
public:
    engine::Vector3 delta;         // half the travel
    engine::AnimationCurve curve;  // over 0..1: fraction of the way between the two ends
    float pingPongDuration = 0;    // seconds
    float moveToCenterDuration = 0;
    float direction = 1;  // +1 or -1, set by level construction
    engine::Vector3 center;
    engine::Vector3 p1;
    engine::Vector3 p2;
    float startTime = 0;  // game time of the restart
    bool moving = true;

    // Takes the current spot as the centre and starts sliding about it.
    void Restart();
    void Stop();
    engine::Routine MoveToCenter();

    void Start() override { Restart(); }
    void FixedUpdate() override;

    void SetLater() override {}
    void SetNext() override {}
    void SetCleared() override { StartRoutine(MoveToCenter()); }
    void SetCurrent() override { Stop(); }
    void SetPast() override {}

    // A clone handed out again is placed after the hand-out: restart once it is in place.
    void OnReset() override;
    void OnRelease() override {}

private:
    bool restartPending_ = false;
};

}  // namespace game
