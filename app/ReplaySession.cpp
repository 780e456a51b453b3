/*
 * Makes a run repeatable: it either writes down what the run starts from and is fed, or sets the
 * run up from such a recording and compares the endings. Prepare must come before the scene loads,
 * Started once the scene is built, BeforeFrame and AfterFrame around each tick, and Finished last.
 * The header carries the starting state from Prepare to the recorder or the replay, while the
 * frame and death counts build up the outcome line that is compared. The crash handler reaches the
 * recorder through file-level variables, so only one recording session can be active at a time.
 */
#include "app/ReplaySession.h"

#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/LaunchOptions.h"
#include "game/services/VersionUtils.h"
#include "game/services/VorrelAdsController.h"
#include "toolkit/random/RandomStreams.h"

namespace app {
namespace fs = std::filesystem;
namespace {

// A file that cannot be opened reads as empty text, so callers cannot tell a missing file from an
// empty one. Binary mode keeps the bytes as they are, which the hash of the record relies on.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The saved record and the preferences: what a run starts from.
bool IsSavedFile(const fs::directory_entry& entry) {
    return entry.is_regular_file() && entry.path().extension() == ".json";
}

// A folder that does not exist yet, or cannot be opened, gives an empty list instead of an
// exception.
std::vector<std::pair<std::string, std::string>> SavedFiles(const fs::path& folder) {
    std::vector<std::pair<std::string, std::string>> files;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
        if (IsSavedFile(entry)) files.emplace_back(entry.path().filename().string(), ReadFile(entry.path()));
    }
    // Directory order is unspecified; sorting by name gives the same list for the same files.
    std::sort(files.begin(), files.end());
    return files;
}

// 64-bit FNV-1a: each byte is mixed in before the multiply, which wraps modulo 2^64. It detects a
// changed record and is no protection against forgery.
std::string Hash(const std::string& text) {
    uint64_t hash = 0xCBF29CE484222325ull;
    for (unsigned char c : text) hash = (hash ^ c) * 0x100000001B3ull;
    // Sixteen hex digits, zero-padded, and the closing null.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return hex;
}

// The remainder keeps the seed to nine digits at most, short enough to retype after --seed.
uint64_t SeedFromClock() {
    return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) % 1000000000ull;
}

// What the crash handler writes; set up before the run, read from the signal handler only.
const engine::InputRecorder* crashRecorder = nullptr;
// Filled in before the handlers are installed, because formatting text inside a signal handler is
// not allowed in general.
char crashMessage[1024] = {};

void OnCrash(int signal) {
    if (crashRecorder) crashRecorder->WriteCrashTail();
    const ssize_t ignored = ::write(STDERR_FILENO, crashMessage, std::strlen(crashMessage));
    (void)ignored;
    // With the default action restored, raising the signal again ends the process as the original
    // crash would have, so the parent still sees which signal it was.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// Must run before Prepare copies the recording's values into cl, or the recorded seed would look
// like a --seed given by the user. Seed and level are optionals, so even --seed 0 counts as given.
bool CheckReplayFlags(const CommandLine& cl, std::string& error) {
    if (!cl.inputScript.empty() || cl.autoplay || cl.seed || cl.level || !cl.record.empty()) {
        error = "--replay takes its seed, level, scene and touches from its file: leave out --input-script, "
                "--autoplay, --seed, --level and --record";
        return false;
    }
    return true;
}

// The replay writes the recorded saved files: into a folder of its own, never over someone's record.
bool PrepareReplayFolder(CommandLine& cl, const engine::InputScriptHeader& header, std::string& error) {
    std::error_code ec;
    if (cl.dataDir.empty()) {
        // mkdtemp replaces the X's in place, so this has to be a writable array and not a pointer
        // to a literal.
        char folder[] = "/tmp/gobbler-replay-XXXXXX";
        if (!::mkdtemp(folder)) {
            error = "cannot make a data folder for the replay: " + std::string(std::strerror(errno));
            return false;
        }
        cl.dataDir = folder;
    } else {
        // With an error code passed in, a folder that does not exist gives an empty loop, and it
        // is created below. Files other than .json do not stop the replay.
        for (const fs::directory_entry& entry : fs::directory_iterator(cl.dataDir, ec)) {
            if (IsSavedFile(entry)) {
                error = "--replay writes the recorded saved files into --data-dir, and " + entry.path().string() +
                        " is already there: give an empty folder, or none";
                return false;
            }
        }
        fs::create_directories(cl.dataDir, ec);
    }
    for (const auto& [name, content] : header.files) {
        std::ofstream out(fs::path(cl.dataDir) / name, std::ios::binary);
        out << content;
        // One test after the write covers a file that did not open as well as a write that failed.
        if (!out) {
            error = "cannot write " + (fs::path(cl.dataDir) / name).string() + " for the replay";
            return false;
        }
    }
    return true;
}

}  // namespace

// Changes cl as well as building the session: main reads the seed, level, scene, size, data folder
// and headless flag from it afterwards. A null result always comes with a reason in error.
std::unique_ptr<ReplaySession> ReplaySession::Prepare(CommandLine& cl, std::string& error) {
    std::unique_ptr<ReplaySession> session(new ReplaySession());
    session->cl_ = &cl;
    if (!cl.replay.empty()) {
        if (!CheckReplayFlags(cl, error)) return nullptr;
        engine::ParsedInputScript script = engine::LoadInputScript(cl.replay);
        if (!script.ok()) {
            error = "replay " + script.error;
            return nullptr;
        }
        if (!script.recorded) {
            error = cl.replay + ": not a recording (it has no frames lines): play it with --input-script";
            return nullptr;
        }
        const engine::InputScriptHeader& header = script.header;
        if (!PrepareReplayFolder(cl, header, error)) return nullptr;
        cl.seed = header.seed;
        if (!header.scene.empty()) cl.scene = header.scene;
        cl.level = header.level;
        cl.dev = header.dev;
        cl.headless = true;  // a drawn run replays headless: its frame times are in the file
        // Only the first size is taken here; the script keeps its whole command list for the
        // player.
        for (const engine::InputScriptCommand& command : script.commands) {
            if (command.kind != engine::InputScriptCommand::Kind::Size) continue;
            cl.width = command.count;  // the first size is the screen's from the start
            cl.height = command.height;
            break;
        }
        // header refers into script, so it has to be copied before script is moved into the player
        // below.
        session->header_ = header;
        session->recordedOutcome_ = header.outcome;
        session->replay_ = std::make_unique<engine::InputScriptPlayer>(std::move(script), false);
    } else {
        // An unseeded run draws its seed, so that its recording replays it.
        if (!cl.seed) cl.seed = SeedFromClock();
        // Noted before the run can alter anything: the saved files in particular must be read as
        // they were at the start, since a replay writes them back as its starting point.
        session->header_.seed = cl.seed;
        session->header_.scene = cl.scene;
        session->header_.level = cl.level;
        // A replay refuses --autoplay, so this flag is what tells it to turn the ads off as the
        // recorded run had them.
        session->header_.adsOff = cl.autoplay;
        session->header_.dev = cl.dev;
        const fs::path data = cl.dataDir.empty() ? fs::path(engine::Application::persistentDataPath()) : fs::path(cl.dataDir);
        session->header_.files = SavedFiles(data);
        session->keep_ = !cl.record.empty();
        session->recordPath_ = session->keep_ ? cl.record : (data / "replays" / ("run-" + engine::LocalTimeStamp() + ".txt")).string();
    }
    // Both branches have settled cl.seed by now, so recording and replay seed the random streams
    // at the same point, before the scene loads.
    toolkit::RandomStreams::SeedRun(cl.seed);
    if (!cl.digest.empty()) {
        // Opened early so that a bad path stops the program before the scene loads; the object
        // that makes the lines needs the world and waits for Started.
        session->digestFile_ = std::fopen(cl.digest.c_str(), "w");
        if (!session->digestFile_) {
            error = "cannot write the digest file " + cl.digest;
            return nullptr;
        }
    }
    return session;
}

void ReplaySession::Started(engine::World& world) {
    if (auto* core = world.FindObjectOfType<game::CoreController>()) {
        // The listener keeps a pointer to this session, so the session must outlive the world's
        // use of it; main creates the session first.
        core->onGameOver.AddListener([this] { deaths_ += 1; });
    }
    auto* app = world.FindObjectOfType<game::AppController>();
    const std::string cohort = app && app->cohortProvider ? app->cohortProvider->GetPlayerCohort() : std::string();
    if (digestFile_) digest_ = std::make_unique<game::WorldDigest>(world);
    if (replay_) {
        if (header_.adsOff) {
            if (auto* ads = game::VorrelAdsController::Instance()) ads->disableAds = true;
        }
        // A different cohort only warns and the replay goes on, but it may explain a different
        // ending.
        if (!header_.cohort.empty() && header_.cohort != cohort) {
            engine::Log::Warning("Replay: recorded in cohort " + header_.cohort + ", replayed in " + cohort);
        }
        return;
    }
    // Cohort and build complete the header, which must be done before the recorder is made from
    // it.
    header_.cohort = cohort;
    header_.build = "gobbler " + game::VersionUtils::GetVersionData().GetFullDebugVersion();
    std::error_code ec;
    fs::create_directories(fs::path(recordPath_).parent_path(), ec);
    recorder_ = std::make_unique<engine::InputRecorder>(recordPath_, header_);
    // A recording that cannot be written does not stop the game: without a recorder, BeforeFrame
    // does nothing and Finished just passes the status on.
    if (!recorder_->ok()) {
        engine::Log::Warning(recorder_->error());
        recorder_.reset();
        return;
    }
    InstallCrashHandler();
}

// The recorder and the message are set before the handlers go in, so a crash right after finds
// both ready.
void ReplaySession::InstallCrashHandler() {
    crashRecorder = recorder_.get();
    std::snprintf(crashMessage, sizeof crashMessage, "gobbler: crashed; the replay of this run is in %s\n",
                  recordPath_.c_str());
    for (int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS}) std::signal(signal, OnCrash);
}

void ReplaySession::BeforeFrame(engine::World&, float frameSeconds) {
    if (recorder_) recorder_->BeforeFrame(frameSeconds);
}

void ReplaySession::AfterFrame() {
    // Counted before the line is written, so the digest starts at frame 1.
    ++frame_;
    if (digestFile_ && digest_) std::fprintf(digestFile_, "%s\n", digest_->Line(frame_).c_str());
}

// The line is compared as a whole, so a change to its wording or fields makes older recordings
// count as different. The level is shown from 1: index 2 reads "level 3". The record is hashed
// from disk, so the game must have saved before this is called.
std::string ReplaySession::Outcome(engine::World& world) const {
    auto* core = world.FindObjectOfType<game::CoreController>();
    auto* app = world.FindObjectOfType<game::AppController>();
    if (!core || !app) return "no game";
    const fs::path record = fs::path(engine::Application::persistentDataPath()) / "savedData.json";
    return "frames " + std::to_string(frame_) + " level " + std::to_string(core->LevelIdx() + 1) + " score " +
           std::to_string(core->Score()) + " best " + std::to_string(app->GetBestScore()) + " coins " +
           std::to_string(app->GetCurrencies()) + " deaths " + std::to_string(deaths_) + " record " +
           Hash(ReadFile(record));
}

int ReplaySession::Finished(engine::World& world, int status) {
    if (digestFile_) std::fclose(digestFile_);
    digestFile_ = nullptr;
    const std::string outcome = Outcome(world);
    if (replay_) {
        std::printf("Replay: %s\n", outcome.c_str());
        // A failed run keeps its own status, and a recording without an outcome has nothing to
        // compare with.
        if (recordedOutcome_.empty() || status != 0) return status;
        if (outcome == recordedOutcome_) {
            std::printf("Replay: the same outcome as the recording\n");
            return status;
        }
        std::fprintf(stderr, "gobbler: the replay ended differently: recorded \"%s\"\n", recordedOutcome_.c_str());
        return 4;
    }
    if (!recorder_) return status;
    // Cleared before the recorder is finished or discarded, so that a late crash does not write to
    // it from the signal handler.
    crashRecorder = nullptr;
    // A run that ended well is kept only with --record; a failed one is finished either way, and
    // its path is printed.
    if (status == 0 && !keep_) {
        recorder_->Discard();
        return status;
    }
    recorder_->Finish(outcome);
    if (status != 0) std::fprintf(stderr, "gobbler: the replay of this run is in %s\n", recordPath_.c_str());
    return status;
}

}  // namespace app
