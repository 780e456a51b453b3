#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct CommandLine {
    bool headless = false;
    bool autoplay = false;
    bool dev = false;
    bool validateAssets = false;
    bool help = false;
    int64_t frames = -1;  // -1: until quit
    float dt = 1.0f / 60.0f;
    std::optional<uint64_t> seed;
    std::optional<int32_t> level;  // 1-based level to start on
    std::string dataDir;
    std::string assetsDir;  // empty: found next to the program
    std::string scene = "Game";
    std::string screenshot;
    std::string inputScript;  // a file of timed touches and checks to play
    std::string record;       // keep the recording of this run in this file
    std::string replay;       // play this recording back
    std::string digest;       // write a line of the world's state per frame here
    std::vector<int32_t> balance;  // --balance: the levels the balancing report plays
    int32_t runs = 50;             // --runs: plays of each level
    std::string out;               // --out: the report's folder
    int32_t jobs = 0;              // --jobs: worker processes (0: one per core)
    int width = 540;
    int height = 960;
};

// Parses argv; on a bad argument returns nothing and puts the reason in `error`.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error);
const char* Usage();

}  // namespace app
