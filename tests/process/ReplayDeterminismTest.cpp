/*
 * Runs the game as a child process through a shell and judges it from outside: exit status,
 * printed text and the files it leaves. Each test writes a run into its own subfolders of a
 * scratch folder, feeds the recording back with --replay, and compares digests or saved data as
 * text. The tests also pin exit codes: 0 for a finished run, 2 for a refused data folder, 3 for a
 * failed script check.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;

// The status stays -1 when the pipe could not be opened, which no real exit status equals, so a
// check against an expected code fails.
struct GameRun {
    int status = -1;
    std::string output;  // stdout and stderr together
};

// The braces group the whole command list, so the redirection covers every command in it and not
// just the last; the output is collected until the pipe closes, and only then is the status taken.
GameRun Shell(const std::string& command) {
    GameRun run;
    std::FILE* pipe = ::popen(("{ " + command + "; } 2>&1").c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, n);
    const int status = ::pclose(pipe);
    // A normal exit gives its own code; death by signal n gives 128 + n, the number a shell
    // reports too, so both routes to a crash compare alike.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}

GameRun Gobbler(const std::string& arguments) { return Shell(std::string(GOBBLER_EXECUTABLE) + " " + arguments); }

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened reads as an empty
// string.
std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A final newline adds no empty last line: "a\nb\n" gives two lines, so the size equals the number
// of frames in a digest.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The search resumes one character after each hit, so overlapping matches count too; an empty text
// gives 0.
int Count(const std::string& text, const std::string& what) {
    int count = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
    return count;
}

// The first frame at which two digests part, or nothing when they agree throughout.
std::string FirstDifference(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        if (a[i] != b[i]) return "recorded \"" + a[i] + "\"\nreplayed \"" + b[i] + "\"";
    }
    // Reached only when the shared part agrees, so one digest is a prefix of the other and the
    // lengths are the whole difference.
    if (a.size() != b.size()) return std::to_string(a.size()) + " frames against " + std::to_string(b.size());
    return "";
}

class ReplayTest : public ::testing::Test {
protected:
    // The process id keeps test programs running at the same time apart. Tests within one process
    // share the path, which is why SetUp empties it before creating it.
    fs::path dir = fs::temp_directory_path() / ("gobbler-replay-test-" + std::to_string(::getpid()));
    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string At(const std::string& name) const { return (dir / name).string(); }
};

// A bot plays three levels headless while the run is recorded; the recording is replayed twice.
// All three runs must agree on every frame: the creature, every eatable, the score, the state.
TEST_F(ReplayTest, ABotRunOfThreeLevelsReplaysFrameByFrame) {
    // A fixed seed and frame count make the run repeatable; the recording, the digest and the data
    // folder all land inside the scratch folder.
    const GameRun recorded = Gobbler("--headless --autoplay --seed 7 --frames 6000 --data-dir " + At("rec") +
                                 " --record " + At("run.txt") + " --digest " + At("rec.digest"));
    ASSERT_EQ(recorded.status, 0) << recorded.output;
    // Wins and losses both end a level, so their sum shows that the recording spans at least three
    // finished levels, whichever way the bot fared.
    ASSERT_GE(Count(recorded.output, " won, score ") + Count(recorded.output, " lost, score "), 3) << recorded.output;

    const std::vector<std::string> digest = Lines(Read(At("rec.digest")));
    // The digest holds one line per frame. Without this check two empty digests would compare as
    // equal below.
    ASSERT_EQ(digest.size(), 6000u);
    for (const char* replay : {"one", "two"}) {
        SCOPED_TRACE(replay);
        const GameRun replayed = Gobbler("--replay " + At("run.txt") + " --data-dir " + At(replay) + " --digest " +
                                     At(std::string(replay) + ".digest"));
        ASSERT_EQ(replayed.status, 0) << replayed.output;
        EXPECT_NE(replayed.output.find("Replay: the same outcome as the recording"), std::string::npos) << replayed.output;
        // Comparing the description with an empty string makes a failure print the first frame
        // that parted, not 6000 lines.
        EXPECT_EQ(FirstDifference(digest, Lines(Read(At(std::string(replay) + ".digest")))), "");
        EXPECT_EQ(Read(dir / replay / "savedData.json"), Read(dir / "rec" / "savedData.json"));
    }
}

TEST_F(ReplayTest, AReplayNeverWritesOverASavedRecord) {
    ASSERT_EQ(Gobbler("--headless --autoplay --seed 2 --frames 200 --data-dir " + At("rec") + " --record " +
                      At("run.txt")).status,
              0);
    // The bytes are kept from before the refused replay, so the last check catches any change to
    // the record, not just its removal.
    const std::string before = Read(dir / "rec" / "savedData.json");
    const GameRun replayed = Gobbler("--replay " + At("run.txt") + " --data-dir " + At("rec"));
    EXPECT_EQ(replayed.status, 2);
    EXPECT_NE(replayed.output.find("give an empty folder, or none"), std::string::npos) << replayed.output;
    EXPECT_EQ(Read(dir / "rec" / "savedData.json"), before);
}

// A failed check and a crash both leave the replay of the run so far beside the saved record.
TEST_F(ReplayTest, AFailedCheckOrACrashLeavesTheReplayOfTheRun) {
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // script before the game opens it.
    std::ofstream(At("steps.txt")) << "wait 0.5\nexpect @UI/Shop active\n";
    const GameRun failed = Gobbler("--headless --seed 4 --input-script " + At("steps.txt") + " --data-dir " + At("failed"));
    EXPECT_EQ(failed.status, 3);
    EXPECT_NE(failed.output.find("the replay of this run is in " + At("failed") + "/replays/run-"), std::string::npos)
        << failed.output;

    // The game runs in the background while the shell polls until a file appears in its replays
    // folder, then waits one more second so that some frames are played. $! is the game's process
    // id, and because wait comes last, the game's own end becomes the status of the whole command:
    // 128 + 11 = 139 for SIGSEGV on Linux.
    const GameRun crashed = Shell(std::string(GOBBLER_EXECUTABLE) + " --headless --autoplay --seed 4 --data-dir " +
                                  At("crashed") + " & until ls " + At("crashed/replays") +
                                  "/* >/dev/null 2>&1; do sleep 0.2; done; sleep 1; kill -SEGV $!; wait $!");
    EXPECT_EQ(crashed.status, 128 + SIGSEGV) << crashed.output;
    EXPECT_NE(crashed.output.find("gobbler: crashed; the replay of this run is in "), std::string::npos) << crashed.output;

    for (const char* folder : {"failed", "crashed"}) {
        SCOPED_TRACE(folder);
        std::vector<fs::path> replays;
        for (const auto& entry : fs::directory_iterator(dir / folder / "replays")) replays.push_back(entry.path());
        // Exactly one file must exist before the first is read; the assertion stops the test
        // otherwise, so the index below stays in range.
        ASSERT_EQ(replays.size(), 1u);
        const std::string text = Read(replays[0]);
        EXPECT_NE(text.find("seed 4\n"), std::string::npos);
        EXPECT_NE(text.find("\nframes "), std::string::npos);
        // It replays: every line reads.
        const GameRun replayed = Gobbler("--replay " + replays[0].string() + " --data-dir " + At(std::string(folder) + "-again"));
        // The replay runs in a fresh "-again" folder, since one that already holds a saved record
        // is refused with status 2.
        EXPECT_EQ(replayed.status, 0) << replayed.output;
    }
}

}  // namespace
