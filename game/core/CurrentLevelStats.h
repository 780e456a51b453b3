#pragma once
#include <cstdint>

namespace game {

// Counters of the level being played, read by the experience award at its end.
struct CurrentLevelStats {
    int32_t perfectsZoneCount = 0;
    int32_t nearMissCount = 0;
};

}  // namespace game
