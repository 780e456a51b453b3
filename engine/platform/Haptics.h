#pragma once
#include <functional>

namespace engine {

// Desktop feedback for the phone's vibrations: the window loop connects a gamepad's rumble here.
// Without a sink a rumble does nothing, as in tests and headless runs.
class Haptics {
public:
    using RumbleSink = std::function<void(float strength, int milliseconds)>;

    static void SetRumbleSink(RumbleSink sink);
    // strength 0..1 (clamped); nothing for a zero or negative duration.
    static void Rumble(float strength, int milliseconds);
};

}  // namespace engine
