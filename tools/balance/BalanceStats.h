#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tools/balance/BalancePlay.h"
#include "game/bot/BalanceRulesDef.h"

namespace balance {

// A share with its 95 % Wilson score interval: honest at the ends, where a plain normal
// interval would run past 0 or 1 with few plays.
struct Share {
    double value = 0;
    double low = 0;
    double high = 0;
};
Share WilsonInterval(int64_t successes, int64_t trials);

struct MeanSpread {
    double mean = 0;
    double spread = 0;  // the sample standard deviation
    int64_t count = 0;
};
MeanSpread MeanAndSpread(const std::vector<double>& values);

// Every figure the report shows for one level.
struct LevelFigures {
    int32_t level = 0;
    int64_t plays = 0;
    int64_t wins = 0;
    int64_t gaveUp = 0;
    Share winRate;
    MeanSpread winSeconds;  // over the won plays
    double continues = 0;   // per play
    double coins = 0;       // per play
    double experience = 0;  // per won play
    int64_t deaths = 0;
    std::map<std::string, int64_t> deathsByItem;
    std::map<std::string, int64_t> deathsByZone;
    std::map<int32_t, int64_t> deathsByRailSpeed;
    std::vector<std::string> flags;  // the designers' rules it breaks, as sentences
};

// The figures of every level played, in level order.
std::vector<LevelFigures> Summarise(const std::vector<PlayResult>& plays);
// Writes into `flags` each rule a level breaks.
void ApplyRules(std::vector<LevelFigures>& levels, const game::BalanceRulesDef& rules);

}  // namespace balance
