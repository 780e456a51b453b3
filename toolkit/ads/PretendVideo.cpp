#include "toolkit/ads/PretendVideo.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace toolkit {

void PretendVideo::Play(const std::string& what, EndAction onEnd) {
    if (isPlaying) {
        engine::Log::Warning("Pretend video refused, another one is playing: " + what);
        if (onEnd) onEnd(false);
        return;
    }
    isPlaying = true;
    endTime = engine::Time::realtimeSinceStartup + seconds;
    pending = std::move(onEnd);
}

void PretendVideo::Pump() {
    if (!isPlaying || engine::Time::realtimeSinceStartup < endTime) return;
    isPlaying = false;
    // Moved out first: the owner may ask for the next video from inside the callback.
    EndAction done = std::move(pending);
    pending = nullptr;
    if (done) done(true);
}

}  // namespace toolkit
