#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Reflect.h"

namespace game {

// The visible side of slow motion: a set of particle systems that slow down while the tongue
// rolls out and speed up again when it comes back. Transitions run on real time, since the game's
// own clock is the thing being slowed.
class BulletTimeFx : public engine::Behaviour {
    GOBBLER_OBJECT(BulletTimeFx, engine::Behaviour, systems, transitionIn, transitionOut, slowSpeed)
public:
    std::vector<engine::Ref<engine::ParticleSystem>> systems;
    float transitionIn = 0;   // real seconds to slow down
    float transitionOut = 0;  // real seconds to come back to normal speed
    float slowSpeed = 1;      // simulation speed of the systems in slow motion
    float currentSpeed = 1;
    engine::RoutineHandle currentRoutine;

    void StartBulletTime();
    void StopBulletTime();

    // Stopped once every system has had its own start-up (play on awake included).
    void Start() override;

private:
    void PlayAll();
    void StopAll();
    void SetSpeed(float speed);
    void Replace(engine::Routine routine);
    // Walks the speed from where it is now towards `targetSpeed`; it never snaps to the target, so
    // the next transition carries on from the last speed actually reached.
    engine::Routine SpeedChange(float maxDuration, float targetSpeed);
    engine::Routine BackToNormal();
};

}  // namespace game
