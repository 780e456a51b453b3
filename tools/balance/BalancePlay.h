#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/bot/HumanBotDef.h"

namespace balance {

// What killed the creature once: the bad item, the zone template it sat in and its rail's speed.
struct Death {
    std::string item;
    std::string zone;
    int32_t railSpeed = 0;  // degrees (or units) a second, rounded
};

// One play of one level by the human-like bot, from the main menu to a win, or to a death it did
// not continue from (or a play given up for lasting too long).
struct PlayResult {
    int32_t level = 0;  // 1-based
    uint64_t seed = 0;
    bool won = false;
    bool gaveUp = false;
    float seconds = 0;  // real seconds of play, from the start to the end of the level
    std::vector<Death> deaths;
    int32_t continues = 0;
    int64_t coins = 0;
    int32_t experience = 0;
};

struct PlaySetup {
    int32_t level = 1;
    uint64_t seed = 1;
    int32_t startExperience = 0;  // booked into the skin before the play: the rank a player has by then
    std::string modelPath;        // the HumanBotDef asset
    std::string dataDir;          // this thread's own, emptied before the play
};

// Plays it in a world of its own on the calling thread, headless, 60 frames a second.
PlayResult PlayLevel(const PlaySetup& setup);

// A bare template name: "Spiky_12" is "Spiky".
std::string TemplateName(const std::string& objectName);

}  // namespace balance
