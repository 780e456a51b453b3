/*
 * Passes a rumble on to one process-wide callback with its strength clamped, and drops it when no
 * callback is set or the duration is not positive.
 */
#include "engine/platform/Haptics.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

Haptics::RumbleSink& Sink() {
    static Haptics::RumbleSink sink;
    return sink;
}

}  // namespace

void Haptics::SetRumbleSink(RumbleSink sink) { Sink() = std::move(sink); }

void Haptics::Rumble(float strength, int milliseconds) {
    if (!Sink() || milliseconds <= 0) return;
    Sink()(std::clamp(strength, 0.0f, 1.0f), milliseconds);
}

}  // namespace engine
