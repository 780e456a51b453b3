#pragma once
#include <cstdint>

namespace game {

// Categories of the saved counters. The numbers are stored in the file: never change or reuse one.
// 2 is reserved: entries with it in an old file are read and written back unchanged. The file holds
// the numbers, so this enumeration gets no EnumNames.
enum class SavedDataTUCategory : int32_t {
    CURRENCY = 0,
    SKIN = 1,
    BEST_SCORE_DEFAULT = 10,
    PLAYER_LEVEL = 11,
};

}  // namespace game
