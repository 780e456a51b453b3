#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/bot/BalanceRulesDef.h"
#include "tools/balance/BalanceStats.h"

namespace balance {

struct ReportInfo {
    int32_t runs = 0;
    uint64_t seed = 0;
    int32_t jobs = 0;
    double playsPerMinute = 0;
    std::string modelPath;
    std::string rulesPath;
    std::vector<int32_t> rankCurve;  // the rank (from 1) after each of the first levels
};

// DIR/report.html, one page with its charts drawn in SVG and nothing fetched from elsewhere, and
// DIR/levels.csv with the same figures, one row per level.
bool WriteReport(const std::string& dir, const std::vector<LevelFigures>& levels, const ReportInfo& info,
                 const game::BalanceRulesDef& rules, std::string& error);

// The CSV alone, and the page alone (what WriteReport writes).
std::string LevelsCsv(const std::vector<LevelFigures>& levels);
std::string ReportHtml(const std::vector<LevelFigures>& levels, const ReportInfo& info, const game::BalanceRulesDef& rules);

}  // namespace balance
