#pragma once
#include <cstdint>

namespace engine {

// The world's clocks. One world runs at a time, so they are plain static state that the world
// advances each frame and resets when it is created; game code reads them like any engine clock.
struct Time {
    static inline float time = 0;                // game time at the start of this frame (scaled)
    static inline float deltaTime = 0;           // scaled frame delta; the fixed step inside FixedUpdate
    static inline float unscaledTime = 0;        // real time since the world started, capped per frame
    static inline float unscaledDeltaTime = 0;   // real frame delta, capped at maximumDeltaTime
    static inline float fixedDeltaTime = 0.02f;  // game time between physics steps
    static inline float fixedUnscaledDeltaTime = 0.02f;
    static inline float fixedTime = 0;           // game time of the latest physics step
    static inline float timeScale = 1;
    static inline float maximumDeltaTime = 1.0f / 3.0f;
    static inline float realtimeSinceStartup = 0;  // uncapped real time
    static inline int64_t frameCount = 0;
    static inline bool inFixedTimeStep = false;

    static void Reset();
};

}  // namespace engine
