#pragma once
#include <cstdint>
#include <optional>

#include "engine/math/Prng.h"

namespace engine {

// What the command line asked of this run that game code may need to know.
struct LaunchOptions {
    static inline std::optional<uint64_t> seed;  // --seed: the level generator's seed
    static inline bool autoplay = false;         // --autoplay: a bot plays
    static inline bool headless = false;         // --headless: no window, no sound

    // A generator for one of the game's random sources: from --seed when given, so that a run is
    // repeatable (each `stream` draws its own sequence), else from the clock.
    static Prng Generator(uint64_t stream) {
        return seed ? Prng(*seed * 0x9E3779B97F4A7C15ull + stream) : Prng::FromClock();
    }
};

}  // namespace engine
