/*
 * Starts real game processes on one data folder to check that only one may use it at a time. The
 * first runs without a frame limit and holds the folder, the second must give up with status 1 and
 * one message, and the third must succeed once the first is killed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/platform/PlatformTestSupport.h"
#include "tests/process/GameProcess.h"

namespace processtest {
namespace {

namespace fs = std::filesystem;

TEST(SingleInstanceTest, ASecondGameOnTheSameDataFolderSaysSoAndLeavesTheFirstAlone) {
    platform_test::TempDir dir;
    const std::string data = (dir.path() / "data").string();
    GameProcess first({"--headless", "--data-dir", data}, (dir.path() / "first.log").string());
    // The first launch writes the record once it has the folder.
    for (int i = 0; i < 3000 && !fs::exists(fs::path(data) / "savedData.json"); ++i) {
        // Up to 3000 polls of 10 ms give the first game about 30 seconds; the second must not
        // start earlier, or it could take the folder itself.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(fs::exists(fs::path(data) / "savedData.json"));

    const std::string secondLog = (dir.path() / "second.log").string();
    GameProcess second({"--headless", "--frames", "10", "--data-dir", data}, secondLog);
    EXPECT_EQ(second.Wait(), 1);
    EXPECT_EQ(platform_test::ReadFile(secondLog), "gobbler: another Gobbler is using the data folder " + data + "\n");
    // A zero timeout only polls, and -1 means the process has not ended.
    EXPECT_EQ(first.Wait(std::chrono::milliseconds(0)), -1) << "the first one plays on";

    first.Kill();
    GameProcess third({"--headless", "--frames", "10", "--data-dir", data}, (dir.path() / "third.log").string());
    EXPECT_EQ(third.Wait(), 0) << "a killed game leaves the folder free";
}

}  // namespace
}  // namespace processtest
