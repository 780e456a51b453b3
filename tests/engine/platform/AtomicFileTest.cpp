#include "engine/platform/AtomicFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/PlatformTestSupport.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetAtomicWriteListener([this](const std::string& path) { written.push_back(path); });
    }
    void TearDown() override { SetAtomicWriteListener(nullptr); }

    platform_test::TempDir dir;
    std::vector<std::string> written;
};

TEST_F(AtomicFileTest, TheListenerHearsEachFinishedWriteOnce) {
    const std::string file = (dir.path() / "save" / "record.json").string();
    std::string failure;

    ASSERT_TRUE(WriteFileAtomically(file, "{}", failure)) << failure;
    ASSERT_TRUE(WriteFileAtomically(file, "{\"coins\": 3}", failure)) << failure;

    EXPECT_EQ(written, (std::vector<std::string>{file, file}));
    EXPECT_EQ(platform_test::ReadFile(file), "{\"coins\": 3}");
}

TEST_F(AtomicFileTest, AFailedWriteIsNotHeard) {
    const fs::path file = dir.path() / "record.json";
    fs::create_directory(file.string() + ".tmp");  // the temporary file cannot be opened
    std::string failure;

    EXPECT_FALSE(WriteFileAtomically(file.string(), "{}", failure));

    EXPECT_EQ(failure, "Is a directory");
    EXPECT_TRUE(written.empty());
}

}  // namespace
}  // namespace engine
