#include "engine/platform/BackgroundFileWriter.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/PlatformTestSupport.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using platform_test::ReadFile;

class BackgroundFileWriterTest : public ::testing::Test {
protected:
    // Every text the file held right after each write, in the writer's order. The writes are
    // slowed so that many texts come while one is written.
    void RecordEveryWrite() {
        SetAtomicWriteListener([this](const std::string& path) {
            if (path == file.string()) {
                const std::lock_guard lock(seenMutex);
                seen.push_back(ReadFile(file));
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        });
    }
    void TearDown() override { SetAtomicWriteListener(nullptr); }

    platform_test::TempDir dir;
    const fs::path file = dir.path() / "record.json";
    LogCapture log;
    std::mutex seenMutex;
    std::vector<std::string> seen;
};

TEST_F(BackgroundFileWriterTest, TheNewestTextWinsAndAnOlderOneIsNeverWrittenAfterIt) {
    RecordEveryWrite();
    BackgroundFileWriter writer;
    constexpr int kTexts = 300;
    for (int i = 1; i <= kTexts; ++i) {
        writer.Write(file.string(), std::to_string(i));
        writer.Write((dir.path() / "other.json").string(), "other " + std::to_string(i));
    }
    writer.Flush();
    EXPECT_EQ(ReadFile(file), std::to_string(kTexts));
    EXPECT_EQ(ReadFile(dir.path() / "other.json"), "other " + std::to_string(kTexts));
    const std::lock_guard lock(seenMutex);
    ASSERT_FALSE(seen.empty());
    EXPECT_LT(seen.size(), static_cast<size_t>(kTexts)) << "texts not yet written were replaced, not queued";
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_LT(std::stoi(seen[i - 1]), std::stoi(seen[i])) << i;
    EXPECT_EQ(seen.back(), std::to_string(kTexts));
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(BackgroundFileWriterTest, FlushAndTheDestructorWriteEverythingHandedOver) {
    // A slow disk: each write holds the writer a while, so the texts are still waiting when asked.
    SetAtomicWriteListener([](const std::string&) { std::this_thread::sleep_for(std::chrono::milliseconds(20)); });
    const std::vector<std::string> names = {"a.json", "b.json", "slots/c.json"};
    {
        BackgroundFileWriter writer;
        for (const std::string& name : names) writer.Write((dir.path() / name).string(), "flushed " + name);
        writer.Flush();
        for (const std::string& name : names) EXPECT_EQ(ReadFile(dir.path() / name), "flushed " + name);
        for (const std::string& name : names) writer.Write((dir.path() / name).string(), "closed " + name);
    }
    for (const std::string& name : names) EXPECT_EQ(ReadFile(dir.path() / name), "closed " + name);
}

TEST_F(BackgroundFileWriterTest, AFailedWriteIsLoggedAndTheNextTextTriesAgain) {
    BackgroundFileWriter writer;
    writer.Write(file.string(), "before");
    writer.Flush();
    {
        // The temporary file opens, then its write stops after a few bytes.
        const platform_test::FileSizeLimit fullDisk(8);
        writer.Write(file.string(), "a text longer than the disk allows");
        writer.Flush();
    }
    EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{"Cannot save " + file.string() + ": File too large"});
    EXPECT_EQ(ReadFile(file), "before");
    writer.Write(file.string(), "after");
    writer.Flush();
    EXPECT_EQ(ReadFile(file), "after");
    EXPECT_EQ(log.Texts(LogLevel::Error).size(), 1u);
}

// The balancing workers are forked from a process whose writer has run: each child must get a
// writer of its own, since its parent's thread did not come along.
TEST_F(BackgroundFileWriterTest, AForkedChildWritesThroughAThreadOfItsOwn) {
    BackgroundFileWriter writer;
    writer.Write(file.string(), "parent");
    writer.Flush();
    const fs::path childFile = dir.path() / "child.json";
    const pid_t child = fork();
    if (child == 0) {
        alarm(10);  // a child stuck waiting for a thread it does not have ends instead of hanging
        writer.Write(childFile.string(), "child");
        writer.Flush();
        std::_Exit(ReadFile(childFile) == "child" ? 0 : 1);
    }
    ASSERT_GT(child, 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    writer.Write(file.string(), "parent again");
    writer.Flush();
    EXPECT_EQ(ReadFile(file), "parent again");
}

}  // namespace
}  // namespace engine
