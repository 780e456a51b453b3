#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "toolkit/persistence/SerializableDictionary.h"

namespace persistencetest {

struct Trophy {
    GOBBLER_FIELDS(id, shiny)
    std::string id;
    bool shiny = false;
};

// A small record of every kind the game's record uses.
struct Progress {
    GOBBLER_FIELDS(scores, nickname, trophies, level, musicOn)
    toolkit::SerializableDictionary<std::string, int64_t> scores;
    std::string nickname;
    std::vector<Trophy> trophies;
    int32_t level = 1;
    bool musicOn = true;
};

}  // namespace persistencetest
