/*
 * Checks that a file is replaced whole or not at all, and what happens to the files left around
 * it. The fixture gives each test an empty folder and a listener that collects the path of each
 * finished write. Tests then compare three things: the listener's record, the file's text, and the
 * names present in the folder, where a stray temporary would show up.
 */
#include "engine/platform/AtomicFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/PlatformTestSupport.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using platform_test::ReadFile;
using platform_test::WriteFile;

class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetAtomicWriteListener([this](const std::string& path) { written.push_back(path); });
    }
    // The listener holds a pointer to this fixture, so it must be removed before the fixture is
    // destroyed.
    void TearDown() override { SetAtomicWriteListener(nullptr); }

    // Sorted because directory iteration has no fixed order. Only the top level is listed, so a
    // subfolder appears as a single name.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir.path())) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    platform_test::TempDir dir;
    std::vector<std::string> written;
};

// The "save" folder does not exist yet, so the first write has to create it. Overwriting counts as
// a write of its own, hence the same path twice.
TEST_F(AtomicFileTest, TheListenerHearsEachFinishedWriteOnce) {
    const std::string file = (dir.path() / "save" / "record.json").string();
    std::string failure;

    ASSERT_TRUE(WriteFileAtomically(file, "{}", failure)) << failure;
    ASSERT_TRUE(WriteFileAtomically(file, "{\"coins\": 3}", failure)) << failure;

    EXPECT_EQ(written, (std::vector<std::string>{file, file}));
    EXPECT_EQ(ReadFile(file), "{\"coins\": 3}");
}

TEST_F(AtomicFileTest, AFailedWriteIsNotHeardAndLeavesNoTemporaryFile) {
    const fs::path file = dir.path() / "record.json";
    std::string failure;
    {
        // The text is 12 bytes long, so a limit of 4 makes the write fail partway. The limit lasts
        // only for this block.
        const platform_test::FileSizeLimit fullDisk(4);
        EXPECT_FALSE(WriteFileAtomically(file.string(), "{\"coins\": 3}", failure));
    }
    EXPECT_EQ(failure, "File too large");
    EXPECT_TRUE(written.empty());
    // Neither the target nor a partly written temporary may remain.
    EXPECT_TRUE(Names().empty());
}

// Each text repeats a single letter and the lengths differ, so a mixed or cut-off file equals
// neither of them.
TEST_F(AtomicFileTest, TwoWritersOfOneFileNeverFailAndNeverMixTheirTexts) {
    SetAtomicWriteListener(nullptr);  // heard from two threads at once otherwise
    const std::string file = (dir.path() / "record.json").string();
    const std::string texts[2] = {std::string(3000, 'a'), std::string(2000, 'b')};
    std::atomic<int> failures = 0;
    std::atomic<int> torn = 0;
    auto writer = [&](int which) {
        for (int i = 0; i < 150; ++i) {
            std::string failure;
            if (!WriteFileAtomically(file, texts[which], failure)) ++failures;
            // The other thread may have written in between, so either text is right here, but it
            // must be a complete one.
            const std::string now = ReadFile(file);
            if (now != texts[0] && now != texts[1]) ++torn;
        }
    };
    std::thread first(writer, 0);
    std::thread second(writer, 1);
    first.join();
    second.join();
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(torn, 0);
    EXPECT_EQ(Names(), std::vector<std::string>{"record.json"}) << "no temporary file is left";
}

// The two names ending in .tmp- and six characters go. "notes.tmp-12" has only two after the dash
// and stays, as does the corrupt copy.
TEST_F(AtomicFileTest, LeftoverTemporariesAreRemovedAndNothingElse) {
    for (const char* name : {"savedData.json", "savedData.json.tmp-Ab3dE9", "prefs.json.tmp-000000", "notes.tmp-12",
                             "savedData.json.20241223-185312.corrupt"}) {
        WriteFile(dir.path() / name, "x");
    }
    fs::create_directories(dir.path() / "slots");
    WriteFile(dir.path() / "slots/one.json.tmp-Ab3dE9", "x");
    RemoveLeftoverTemporaries(dir.path().string());
    EXPECT_EQ(Names(), (std::vector<std::string>{"notes.tmp-12", "savedData.json",
                                                 "savedData.json.20241223-185312.corrupt", "slots"}));
    EXPECT_TRUE(fs::exists(dir.path() / "slots/one.json.tmp-Ab3dE9")) << "only the folder itself is cleaned";
}

// Each name is taken by writing a file before the next is asked for. The calls come in quick
// succession, so the name has to give way to copies that already exist.
TEST_F(AtomicFileTest, ACorruptCopyNeverTakesTheNameOfAnEarlierOne) {
    const std::string file = (dir.path() / "prefs.json").string();
    std::vector<std::string> names;
    for (int i = 0; i < 3; ++i) {
        names.push_back(CorruptCopyName(file));
        WriteFile(names.back(), "x");
    }
    EXPECT_TRUE(names[0].starts_with(file + ".") && names[0].ends_with(".corrupt")) << names[0];
    EXPECT_NE(names[0], names[1]);
    EXPECT_NE(names[1], names[2]);
    EXPECT_NE(names[0], names[2]);
}

}  // namespace
}  // namespace engine
