/*
 * Reduces single plays to figures per level and marks the levels that break the balancing rules.
 * Summarise groups the plays and uses WilsonInterval and MeanAndSpread for the win rate and the
 * winning times. ApplyRules then works on its result and relies on the rising level order that
 * Summarise gives.
 */
#include "tools/balance/BalanceStats.h"

#include <cmath>
#include <cstdio>

namespace balance {
namespace {

// Rounds to whole percent, so 0.876 reads "88 %", and two rates that differ slightly can print
// alike.
std::string Percent(double share) {
    char text[16];
    std::snprintf(text, sizeof text, "%.0f %%", share * 100);
    return text;
}

}  // namespace

// The interval stays useful with few plays or a rate of 0 or 1, where the plain normal one shrinks
// to nothing. 8 wins of 10 give a value of 0.8 with about 0.49 to 0.94.
Share WilsonInterval(int64_t successes, int64_t trials) {
    if (trials <= 0) return {};
    constexpr double z = 1.959963984540054;  // 95 %
    const double n = static_cast<double>(trials);
    const double p = static_cast<double>(successes) / n;
    const double centre = (p + z * z / (2 * n)) / (1 + z * z / n);
    const double half = z / (1 + z * z / n) * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n));
    // The value is the plain rate, not the centre, which is pulled towards one half. The clamps
    // keep rounding from pushing an end outside 0 to 1.
    return {p, std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

MeanSpread MeanAndSpread(const std::vector<double>& values) {
    MeanSpread result;
    result.count = static_cast<int64_t>(values.size());
    if (values.empty()) return result;
    for (double v : values) result.mean += v;
    result.mean /= static_cast<double>(values.size());
    // Divides by one less than the count, as for a sample, so a single value has to be left out.
    // For 40, 50 and 60 the squares sum to 200, and 200 / 2 gives a spread of 10.
    if (values.size() > 1) {
        double squares = 0;
        for (double v : values) squares += (v - result.mean) * (v - result.mean);
        result.spread = std::sqrt(squares / static_cast<double>(values.size() - 1));
    }
    return result;
}

std::vector<LevelFigures> Summarise(const std::vector<PlayResult>& plays) {
    // The map sorts by level and holds pointers into plays, which outlives it. A level appears
    // only if it has a play, so the divisions by plays below never meet 0.
    std::map<int32_t, std::vector<const PlayResult*>> byLevel;
    for (const PlayResult& play : plays) byLevel[play.level].push_back(&play);
    std::vector<LevelFigures> levels;
    for (const auto& [level, results] : byLevel) {
        LevelFigures figures;
        figures.level = level;
        figures.plays = static_cast<int64_t>(results.size());
        std::vector<double> winSeconds;
        double continues = 0, coins = 0, experience = 0;
        for (const PlayResult* play : results) {
            // Time and experience count wins only, while continues, coins and deaths come from
            // every play. Two wins with 100 and 120 in four plays give an experience of 110.
            if (play->won) {
                figures.wins += 1;
                winSeconds.push_back(play->seconds);
                experience += play->experience;
            }
            if (play->gaveUp) figures.gaveUp += 1;
            continues += play->continues;
            coins += static_cast<double>(play->coins);
            for (const Death& death : play->deaths) {
                figures.deaths += 1;
                figures.deathsByItem[death.item] += 1;
                figures.deathsByZone[death.zone] += 1;
                figures.deathsByRailSpeed[death.railSpeed] += 1;
            }
        }
        figures.winRate = WilsonInterval(figures.wins, figures.plays);
        figures.winSeconds = MeanAndSpread(winSeconds);
        figures.continues = continues / static_cast<double>(figures.plays);
        figures.coins = coins / static_cast<double>(figures.plays);
        figures.experience = figures.wins > 0 ? experience / static_cast<double>(figures.wins) : 0;
        levels.push_back(std::move(figures));
    }
    return levels;
}

// Each rule is tested on its own, so one level can collect several flags. The plain win rate is
// compared, not its interval.
void ApplyRules(std::vector<LevelFigures>& levels, const game::BalanceRulesDef& rules) {
    for (size_t i = 0; i < levels.size(); ++i) {
        LevelFigures& level = levels[i];
        const double rate = level.winRate.value;
        // Only direct neighbours are compared: after level 3, level 5 is not tested. With a limit
        // of 0.2, a fall from 0.9 to 0.6 is flagged, and a rise is negative and passes.
        if (i > 0 && levels[i - 1].level + 1 == level.level && levels[i - 1].winRate.value - rate > rules.maxWinRateDrop) {
            level.flags.push_back("the win rate falls from " + Percent(levels[i - 1].winRate.value) + " to " +
                                  Percent(rate) + ", more than " + Percent(rules.maxWinRateDrop) + " below the level before");
        }
        if (level.winSeconds.count > 0 && level.winSeconds.mean > rules.maxMeanWinSeconds) {
            char text[96];
            std::snprintf(text, sizeof text, "a win takes %.0f s on average, more than %.0f s", level.winSeconds.mean,
                          static_cast<double>(rules.maxMeanWinSeconds));
            level.flags.push_back(text);
        }
        if (level.level <= rules.easyLevels && rate < rules.easyMinWinRate) {
            level.flags.push_back("one of the first " + std::to_string(rules.easyLevels) + " levels, won by " +
                                  Percent(rate) + ", below " + Percent(rules.easyMinWinRate));
        }
        if (rate < rules.minWinRate) {
            level.flags.push_back("won by " + Percent(rate) + ", below " + Percent(rules.minWinRate));
        }
    }
}

}  // namespace balance
