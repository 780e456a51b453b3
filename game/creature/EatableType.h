#pragma once
#include <cstdint>

namespace game {

// What an eatable is to the game. GOOD and CURRENCY count towards emptying a zone.
enum class EatableType : int32_t {
    GOOD = 0,
    BAD = 1,
    CURRENCY = 2,
    FINAL_WALL = 3,  // an obstacle piece of the last zone, in front of the throw target
};

}  // namespace game
