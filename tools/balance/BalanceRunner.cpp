/*
 * Runs many bot plays in forked worker processes and turns their results into the balancing
 * report. RunBalance checks the assets, loads the scene once, lists a setup for each level and
 * run, and hands them to RunPlays. There each worker plays a fixed share and sends one JSON line
 * per play through its own pipe, while the parent polls all pipes and files each result under its
 * setup's index. The results are then summarised, checked against the rules and written out
 * together with a rank curve.
 */
#include "tools/balance/BalanceRunner.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/core/AppController.h"
#include "game/meta/MetaDef.h"
#include "tools/balance/BalanceReport.h"
#include "tools/balance/BalanceStats.h"
#include "tools/balance/ProgressBar.h"

namespace balance {
namespace fs = std::filesystem;
namespace {

// The length of the rank curve, whichever levels the report covers.
constexpr int32_t kRankCurveLevels = 50;

// A death is a plain array of item, zone and rail speed, which FromJson reads back by position.
// Keys and order must change in both functions together.
nlohmann::json ToJson(const PlayResult& play) {
    nlohmann::json deaths = nlohmann::json::array();
    for (const Death& d : play.deaths) deaths.push_back({d.item, d.zone, d.railSpeed});
    return {{"level", play.level}, {"seed", play.seed},   {"won", play.won},           {"gaveUp", play.gaveUp},
            {"seconds", play.seconds}, {"deaths", deaths}, {"continues", play.continues}, {"coins", play.coins},
            {"experience", play.experience}};
}

// at() throws when a key is absent, so each field read here must be one that ToJson writes.
PlayResult FromJson(const nlohmann::json& j) {
    PlayResult play;
    play.level = j.at("level");
    play.seed = j.at("seed");
    play.won = j.at("won");
    play.gaveUp = j.at("gaveUp");
    play.seconds = j.at("seconds");
    for (const auto& d : j.at("deaths")) play.deaths.push_back({d.at(0), d.at(1), d.at(2)});
    play.continues = j.at("continues");
    play.coins = j.at("coins");
    play.experience = j.at("experience");
    return play;
}

// A pipe may take only part of the data in one call, so the loop goes on from where the last write
// stopped: if 4096 of 9000 bytes were taken, 4904 are left for the next round.
bool WriteLine(int fd, const std::string& line) {
    const char* data = line.data();
    size_t left = line.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, left);
        if (n <= 0) return false;
        data += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// A worker: every `stride`-th play from `first`, one JSON line each, then out without the
// parent's clean-up (its files and its atexit handlers are the parent's).
[[noreturn]] void Work(const std::vector<PlaySetup>& setups, size_t first, size_t stride, int fd) {
    engine::Log::SetQuiet(std::getenv("GOBBLER_BALANCE_LOG") == nullptr);
    // The strides divide the plays without any talk between workers: with 3 workers, the one
    // starting at 1 takes plays 1, 4, 7 and so on. The index travels with the result because lines
    // from different workers arrive in no fixed order.
    for (size_t i = first; i < setups.size(); i += stride) {
        const nlohmann::json line = {{"index", i}, {"play", ToJson(PlayLevel(setups[i]))}};
        // dump() escapes line breaks inside strings, so the newline added here is the only one and
        // marks the end of the record.
        if (!WriteLine(fd, line.dump() + "\n")) break;
    }
    ::close(fd);
    std::_Exit(0);
}

// The rank the current skin has after each of the first levels, from the experience each level
// brings (measured where it was played, the nearest measured level's beyond), through the
// game's own rank rules.
std::vector<int32_t> RankCurve(const std::vector<LevelFigures>& levels, const game::MetaDef& meta) {
    // The process id keeps two runs on one machine apart, and the folder is emptied first so that
    // no earlier progress counts.
    const fs::path dataDir = fs::temp_directory_path() / ("gobbler-rank-curve-" + std::to_string(::getpid()));
    std::error_code ec;
    fs::remove_all(dataDir, ec);
    fs::create_directories(dataDir, ec);
    engine::Application::SetPersistentDataPath(dataDir.string());
    std::vector<int32_t> ranks;
    {
        engine::World world;
        engine::Log::SetQuiet(true);
        // If the scene does not load, app stays null, the loop below does not run and the curve
        // comes back empty.
        auto* app = engine::AssetDatabase::Get().LoadScene("scenes/Game", world).empty()
                        ? nullptr
                        : world.FindObjectOfType<game::AppController>();
        for (int32_t level = 1; app && level <= kRankCurveLevels; ++level) {
            // Levels never won in the report bring what the nearest won one brought.
            const LevelFigures* nearest = nullptr;
            for (const LevelFigures& figures : levels) {
                // The strict comparison keeps the first of two equally near levels. Summarise
                // sorts by level, so with wins at 3 and 7, level 5 takes the figure of level 3.
                if (figures.wins > 0 && (!nearest || std::abs(figures.level - level) < std::abs(nearest->level - level))) {
                    nearest = &figures;
                }
            }
            // Adding 0.5 rounds to the nearest whole number where the cast alone would cut: 99.7
            // becomes 100. With no level won at all, the plain experience from MetaDef is used.
            // The same app serves the whole loop, so each level builds on the ones before.
            app->AddXp(static_cast<int32_t>((nearest ? nearest->experience : meta.xpLevelComplete) + 0.5));
            app->ApplyRankChange();
            ranks.push_back(app->GetCurrentRankIdx() + 1);
        }
        engine::Log::SetQuiet(false);
    }
    // The world has ended with the block above, so nothing in it still uses the folder when it is
    // deleted.
    fs::remove_all(dataDir, ec);
    return ranks;
}

}  // namespace

std::vector<int32_t> ParseLevels(const std::string& text) {
    std::vector<int32_t> levels;
    auto number = [](const std::string& s, int32_t& out) {
        // Six digits at most keep std::stoi within range, and the digit test rules out signs and
        // spaces. Level 0 is turned down by the return below.
        if (s.empty() || s.size() > 6 || s.find_first_not_of("0123456789") != std::string::npos) return false;
        out = std::stoi(s);
        return out >= 1;
    };
    int32_t single = 0;
    // This has to come before the list is read, where "5" would mean level 5 alone.
    if (number(text, single)) {
        for (int32_t level = 1; level <= single; ++level) levels.push_back(level);
        return levels;
    }
    size_t start = 0;
    // Using <= lets a trailing comma produce one more, empty part, which number() refuses, so
    // "1,3," is a bad list. Empty text fails in the same way.
    while (start <= text.size()) {
        const size_t comma = std::min(text.find(',', start), text.size());
        const std::string part = text.substr(start, comma - start);
        const size_t dash = part.find('-');
        int32_t from = 0;
        int32_t to = 0;
        // Without a dash one number is needed; with one, both sides must be numbers in rising
        // order. "1-2-3" fails because its right side, "2-3", still holds a dash.
        if (dash == std::string::npos ? !number(part, from) : !number(part.substr(0, dash), from) ||
                                                                 !number(part.substr(dash + 1), to) || to < from) {
            return {};
        }
        if (dash == std::string::npos) to = from;
        for (int32_t level = from; level <= to; ++level) levels.push_back(level);
        start = comma + 1;
    }
    // std::unique removes only neighbours that are equal, so the sort must come first: "3,1-4"
    // ends as 1, 2, 3, 4.
    std::sort(levels.begin(), levels.end());
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
    return levels;
}

std::vector<PlayResult> RunPlays(const std::vector<PlaySetup>& setups, int32_t jobs, const std::string& workDir) {
    std::vector<PlayResult> results(setups.size());
    std::vector<bool> arrived(setups.size(), false);
    // No more workers than plays, and at least one: 8 jobs for 3 plays start 3 workers.
    const size_t workers = std::max<size_t>(1, std::min<size_t>(static_cast<size_t>(jobs), setups.size()));
    std::vector<PlaySetup> own = setups;
    std::vector<pollfd> pipes;
    std::vector<pid_t> pids;
    std::fflush(nullptr);  // nothing buffered may be written twice
    for (size_t w = 0; w < workers; ++w) {
        int fds[2];
        // When a pipe or a fork fails, no further workers are started. The stride stays the same,
        // so the shares of those not started are reported as gave-up plays at the end.
        if (::pipe(fds) != 0) break;
        // Each worker has a data folder of its own, emptied before each of its plays.
        for (size_t i = w; i < own.size(); i += workers) own[i].dataDir = (fs::path(workDir) / ("worker-" + std::to_string(w))).string();
        // Each side closes the end it does not use. The parent drops its write end before the next
        // fork, so no later worker inherits it and read() returns 0 once this worker has exited.
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(fds[0]);
            // The read ends of earlier workers' pipes were inherited through the fork and belong
            // to the parent alone.
            for (const pollfd& other : pipes) ::close(other.fd);
            Work(own, w, workers, fds[1]);
        }
        ::close(fds[1]);
        if (pid < 0) {
            ::close(fds[0]);
            break;
        }
        pids.push_back(pid);
        pipes.push_back({fds[0], POLLIN, 0});
    }
    ProgressBar progress(static_cast<int64_t>(setups.size()), stderr);
    std::vector<std::string> pending(pipes.size());
    int64_t done = 0;
    size_t open = pipes.size();
    while (open > 0) {
        // The 200 ms limit lets the progress bar be updated even while no play finishes. A signal
        // that interrupts the wait does not end the loop.
        if (::poll(pipes.data(), pipes.size(), 200) < 0 && errno != EINTR) break;
        for (size_t p = 0; p < pipes.size(); ++p) {
            if (pipes[p].fd < 0 || !(pipes[p].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            char buffer[8192];
            const ssize_t n = ::read(pipes[p].fd, buffer, sizeof buffer);
            if (n <= 0) {
                ::close(pipes[p].fd);
                // poll() skips entries with a negative descriptor, so a finished pipe can keep its
                // slot and the indices of pipes and pending still match.
                pipes[p].fd = -1;
                --open;
                continue;
            }
            pending[p].append(buffer, static_cast<size_t>(n));
            // One read may hold several lines or end in the middle of one. Whole lines are taken
            // off the front and the rest waits in pending for the next read.
            for (size_t end = pending[p].find('\n'); end != std::string::npos; end = pending[p].find('\n')) {
                // With exceptions turned off, a broken line gives a discarded value, which is not
                // an object and is skipped below.
                const nlohmann::json line = nlohmann::json::parse(pending[p].substr(0, end), nullptr, false);
                pending[p].erase(0, end + 1);
                if (!line.is_object()) continue;
                // A line without an index gets setups.size(), which the range check then rejects.
                const size_t index = line.value("index", setups.size());
                if (index >= setups.size()) continue;
                results[index] = FromJson(line.at("play"));
                arrived[index] = true;
                ++done;
            }
        }
        progress.Update(done);
    }
    progress.Finish();
    // Waiting comes after the pipes are read to their end: a worker blocked on a full pipe could
    // not exit if it were waited for first.
    for (pid_t pid : pids) ::waitpid(pid, nullptr, 0);
    for (size_t i = 0; i < setups.size(); ++i) {
        if (arrived[i]) continue;
        std::fprintf(stderr, "gobbler: the play of level %d with seed %llu never finished (its worker died)\n",
                     setups[i].level, static_cast<unsigned long long>(setups[i].seed));
        // The level and seed are filled in so that Summarise counts the play under its own level,
        // where it lowers the win rate as a play not won.
        results[i].level = setups[i].level;
        results[i].seed = setups[i].seed;
        results[i].gaveUp = true;
    }
    std::error_code ec;
    fs::remove_all(workDir, ec);
    return results;
}

// Returns 1 when an asset, the output folder or the report fails, otherwise 0. Levels that break
// the rules are printed but do not change the status.
int RunBalance(const BalanceOptions& options) {
    engine::AssetDatabase& db = engine::AssetDatabase::Get();
    const auto* meta = db.Load<game::MetaDef>("defs/MetaDef");
    const auto* rules = db.Load<game::BalanceRulesDef>(options.rulesPath);
    // The bot's model is loaded here only to find out early that it exists; the plays receive its
    // path.
    if (!meta || !rules || !db.Load<game::HumanBotDef>(options.modelPath)) {
        std::fprintf(stderr, "gobbler: the balancing report needs defs/MetaDef, %s and %s\n", options.rulesPath.c_str(),
                     options.modelPath.c_str());
        return 1;
    }
    std::error_code ec;
    fs::create_directories(options.outDir, ec);
    if (ec) {
        std::fprintf(stderr, "gobbler: cannot make %s: %s\n", options.outDir.c_str(), ec.message().c_str());
        return 1;
    }
    const fs::path work = fs::path(options.outDir) / ".work";
    {
        // Loaded once here, so that every worker starts with the game's assets read; in a data
        // folder of its own, so that no player's record is touched.
        fs::create_directories(work / "warm", ec);
        engine::Application::SetPersistentDataPath((work / "warm").string());
        engine::PlayerPrefs::Reload();
        engine::World warm;
        engine::Log::SetQuiet(true);
        db.LoadScene("scenes/Game", warm);
        engine::Log::SetQuiet(false);
    }
    // A play of level L starts with the rank of a player who cleared the levels before it with
    // their plain experience.
    std::vector<PlaySetup> setups;
    for (int32_t level : options.levels) {
        for (int32_t run = 0; run < options.runs; ++run) {
            PlaySetup setup;
            setup.level = level;
            // Levels lie 100003 seeds apart, so no two plays share a seed while there are at most
            // that many runs. From seed 1, level 2 run 3 gets 1 + 200006 + 3 = 200010, and level 3
            // begins at 300010.
            setup.seed = options.seed + static_cast<uint64_t>(level) * 100003u + static_cast<uint64_t>(run);
            // If a level brings 100, a play of level 5 starts with 400 and one of level 1 with 0.
            setup.startExperience = meta->xpLevelComplete * (level - 1);
            setup.modelPath = options.modelPath;
            setups.push_back(setup);
        }
    }
    // hardware_concurrency() may return 0 when the number is not known, hence the minimum of 1.
    const int32_t jobs = options.jobs > 0 ? options.jobs : static_cast<int32_t>(std::max(1u, std::thread::hardware_concurrency()));
    std::fprintf(stderr, "Balance: %zu levels, %d plays each, %d workers\n", options.levels.size(), options.runs, jobs);
    const auto started = std::chrono::steady_clock::now();
    // Only this call is timed, so loading the assets and writing the report do not count towards
    // plays a minute. It also removes the work folder, the warm-up data included.
    const std::vector<PlayResult> plays = RunPlays(setups, jobs, work.string());
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    std::vector<LevelFigures> levels = Summarise(plays);
    // Must run before WriteReport, which prints the flags set here.
    ApplyRules(levels, *rules);
    ReportInfo info;
    info.runs = options.runs;
    info.seed = options.seed;
    info.jobs = jobs;
    info.playsPerMinute = seconds > 0 ? static_cast<double>(plays.size()) * 60.0 / seconds : 0;
    info.modelPath = options.modelPath;
    info.rulesPath = options.rulesPath;
    info.rankCurve = RankCurve(levels, *meta);
    std::string error;
    if (!WriteReport(options.outDir, levels, info, *rules, error)) {
        std::fprintf(stderr, "gobbler: %s\n", error.c_str());
        return 1;
    }
    std::printf("Balance: %s/report.html and %s/levels.csv, %.0f level plays a minute on %d workers\n",
                options.outDir.c_str(), options.outDir.c_str(), info.playsPerMinute, jobs);
    for (const LevelFigures& level : levels) {
        for (const std::string& flag : level.flags) std::printf("Balance: level %d: %s\n", level.level, flag.c_str());
    }
    return 0;
}

}  // namespace balance
