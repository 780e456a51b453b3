#pragma once
#include <cstdint>

#include "engine/assets/Asset.h"
#include "engine/reflect/Reflect.h"

namespace game {

// The designers' rules a level table must keep; the report flags every level that breaks one.
class BalanceRulesDef : public engine::Asset {
    GOBBLER_OBJECT(BalanceRulesDef, engine::Asset, maxWinRateDrop, maxMeanWinSeconds, easyLevels, easyMinWinRate,
                   minWinRate)
public:
    float maxWinRateDrop = 0.15f;   // from one level to the next, as a fraction of the plays
    float maxMeanWinSeconds = 60;   // the mean time to win a level
    int32_t easyLevels = 3;         // the first levels, which almost every player wins
    float easyMinWinRate = 0.9f;
    float minWinRate = 0.35f;       // no level is won by fewer
};

}  // namespace game
