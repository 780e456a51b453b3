#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/balance/BalancePlay.h"

namespace balance {

struct BalanceOptions {
    std::vector<int32_t> levels;  // 1-based, in order
    int32_t runs = 50;            // plays of each level
    std::string outDir;
    int32_t jobs = 0;             // worker processes; 0: one per core
    uint64_t seed = 1;            // the first play's seed; every play has its own after it
    std::string modelPath = "defs/balance/HumanPlayer";
    std::string rulesPath = "defs/balance/Rules";
};

// Plays every level `runs` times with the human-like bot, spread over worker processes, and
// writes DIR/report.html and DIR/levels.csv. Progress goes to stderr. Returns the exit status.
int RunBalance(const BalanceOptions& options);

// Every play, spread over `jobs` worker processes with a world of their own each, in the order
// of `setups`. A worker that dies takes its unfinished plays with it; they come back as gave-up
// plays and an error line names them.
std::vector<PlayResult> RunPlays(const std::vector<PlaySetup>& setups, int32_t jobs, const std::string& workDir);

// "1-20", "5", "1,3,7-9" (a single number N alone means levels 1 to N). Empty on a bad list.
std::vector<int32_t> ParseLevels(const std::string& text);

}  // namespace balance
