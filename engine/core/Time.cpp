/*
 * Puts the shared clocks back to their starting values: counters at zero, steps at 0.02, normal
 * time scale.
 */
#include "engine/core/Time.h"

namespace engine {

void Time::Reset() {
    time = deltaTime = unscaledTime = unscaledDeltaTime = fixedTime = realtimeSinceStartup = 0;
    fixedDeltaTime = fixedUnscaledDeltaTime = 0.02f;
    timeScale = 1;
    maximumDeltaTime = 1.0f / 3.0f;
    frameCount = 0;
    inFixedTimeStep = false;
}

}  // namespace engine
