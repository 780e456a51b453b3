#pragma once
#include <cstdint>
#include <optional>


namespace engine {

// What the command line asked of this run that game code may need to know.
struct LaunchOptions {
    static inline std::optional<uint64_t> seed;  // --seed: the level generator's seed
    static inline bool autoplay = false;         // --autoplay: a bot plays
    static inline bool headless = false;         // --headless: no window, no sound
};

}  // namespace engine
