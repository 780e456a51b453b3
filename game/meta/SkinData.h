#pragma once
#include <cstdint>
#include <string>

#include "engine/reflect/Reflect.h"

namespace game {

// The saved progress of one creature skin, found by the skin definition's name.
struct SkinData {
    GOBBLER_FIELDS(id, unlocked, totalXp, lastRank, forcedRank)

    std::string id;
    bool unlocked = false;
    int32_t totalXp = 0;    // experience gathered inside the current rank
    int32_t lastRank = 0;   // highest rank reached
    int32_t forcedRank = -1;  // colour shown; -1 (files older than the field) becomes lastRank on first use
};

}  // namespace game
