/*
 * Checks the preferences, which live in memory and reach prefs.json in the persistent data folder
 * on a save. Reload drops the values in memory, and the file is read again at the next access, not
 * by Reload itself; several tests use that gap to start capturing the log. The store is static, so
 * each test points it at a temporary folder of its own. The later tests cover files and writes
 * that go wrong: corrupt content, odd entries, a failed write.
 */
#include "engine/platform/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlatformTestSupport.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using platform_test::ReadFile;
using platform_test::WriteFile;

class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application::ResetForTests();
        Application::SetPersistentDataPath(dir.path().string());
        // Comes after the new path is set and drops what an earlier test left in memory, so the
        // first access reads from this test's folder.
        PlayerPrefs::Reload();
    }
    void TearDown() override {
        // Drops unsaved values while the path still points at this test's folder, so they cannot
        // end up in a later test's file.
        PlayerPrefs::Reload();
        Application::ResetForTests();
    }

    fs::path File(const std::string& name = "prefs.json") const { return dir.path() / name; }

    platform_test::TempDir dir;
};

TEST_F(PlayerPrefsTest, ValuesSurviveASaveAndReloadWithTheirTypes) {
    PlayerPrefs::SetInt("coins", -42);
    PlayerPrefs::SetFloat("volume", 0.1f);
    PlayerPrefs::SetFloat("scale", 3.0f);
    PlayerPrefs::SetString("name", "Gob \"the\" Gobbler");
    PlayerPrefs::Save();

    // Keys are written in alphabetical order, not in the order they were set. The whole float is
    // written as 3.0, because the decimal point is all that tells it from an int when the file is
    // read back.
    EXPECT_EQ(ReadFile(File()),
              "{\n"
              "  \"coins\": -42,\n"
              "  \"name\": \"Gob \\\"the\\\" Gobbler\",\n"
              "  \"scale\": 3.0,\n"
              "  \"volume\": 0.1\n"
              "}\n");
    EXPECT_FALSE(fs::exists(File("prefs.json.tmp")));

    // Without this the getters would answer from memory and say nothing about the file.
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), -42);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.1f);
    EXPECT_EQ(PlayerPrefs::GetFloat("scale"), 3.0f);
    EXPECT_EQ(PlayerPrefs::GetInt("scale", 7), 7);  // a whole float stays a float
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Gob \"the\" Gobbler");
}

// A save with no changes creates no file. Reload throws away both kinds of unsaved change, so the
// key set since the save is gone and the deleted one is back; the deletion lasts only once it is
// saved.
TEST_F(PlayerPrefsTest, OnlySavedChangesReachTheFile) {
    PlayerPrefs::Save();
    EXPECT_FALSE(fs::exists(File())) << "nothing changed, nothing written";

    PlayerPrefs::SetInt("kept", 1);
    PlayerPrefs::Save();
    PlayerPrefs::SetInt("lost", 2);
    PlayerPrefs::DeleteKey("kept");
    PlayerPrefs::Reload();

    EXPECT_TRUE(PlayerPrefs::HasKey("kept"));
    EXPECT_FALSE(PlayerPrefs::HasKey("lost"));

    PlayerPrefs::DeleteKey("kept");
    PlayerPrefs::Save();
    PlayerPrefs::Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("kept"));
}

TEST_F(PlayerPrefsTest, DeleteAllForgetsEverythingAndRemovesTheFile) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetString("b", "x");
    PlayerPrefs::Save();

    // Takes effect on disk at once, with no Save needed.
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_FALSE(fs::exists(File()));

    // The save after it must not bring the file back, not even as an empty object.
    PlayerPrefs::Save();
    PlayerPrefs::Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    EXPECT_FALSE(fs::exists(File()));
}

// Getters do not convert: the int 5 is not read as a float, nor the string "12" as an int. A value
// of the wrong type is treated like a missing key, although HasKey still reports it.
TEST_F(PlayerPrefsTest, AGetterOfAnotherTypeGivesItsDefault) {
    PlayerPrefs::SetInt("int", 5);
    PlayerPrefs::SetFloat("float", 2.5f);
    PlayerPrefs::SetString("string", "12");

    EXPECT_EQ(PlayerPrefs::GetFloat("int", -1.0f), -1.0f);
    EXPECT_EQ(PlayerPrefs::GetString("int", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetInt("float", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("float", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetInt("string", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("string", -1.0f), -1.0f);
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 9), 9);
    EXPECT_TRUE(PlayerPrefs::HasKey("int"));

    PlayerPrefs::SetFloat("int", 1.5f);  // a set replaces the type too
    EXPECT_EQ(PlayerPrefs::GetFloat("int"), 1.5f);
}

TEST_F(PlayerPrefsTest, EveryCorruptFileIsKeptAsideUnderANameOfItsOwnWithOneWarning) {
    // The first is cut off in the middle. The second and the last are valid JSON, but their top
    // level is not an object, which counts as corrupt as well.
    const std::vector<std::string> contents = {"{\"coins\": 3", "[1, 2]", "", "\"text\""};
    std::vector<std::string> names;
    for (const std::string& text : contents) {
        SCOPED_TRACE(text);
        WriteFile(File(), text);
        PlayerPrefs::Reload();

        // Reload has not touched the file yet; HasKey reads it, so the capture starts in time for
        // the warning.
        LogCapture log;
        EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
        ASSERT_EQ(log.entries().size(), 1u);
        EXPECT_EQ(log.entries()[0].level, LogLevel::Warning);
        const std::string prefix = "PlayerPrefs: " + File().string() + " is corrupt; kept as ";
        const std::string& line = log.entries()[0].text;
        ASSERT_TRUE(line.starts_with(prefix) && line.ends_with(".corrupt, starting empty")) << line;
        // The 16 characters cut from the end are ", starting empty", which leaves the name with
        // its .corrupt ending.
        const std::string name = line.substr(prefix.size(), line.size() - prefix.size() - 16);
        EXPECT_TRUE(name.starts_with("prefs.json.")) << name;
        EXPECT_EQ(ReadFile(File(name)), text) << "never overwritten by a later one";
        EXPECT_FALSE(fs::exists(File()));
        names.push_back(name);
    }
    // Checked again after the last round: four corrupt files in a row must leave four copies, each
    // with its own content.
    for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(ReadFile(File(names[i])), contents[i]);

    // The corrupt file has been moved away, so saving works as on a first start.
    PlayerPrefs::SetInt("coins", 4);
    PlayerPrefs::Save();
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 4);
}

TEST_F(PlayerPrefsTest, ACorruptFileThatCannotBeKeptAsideIsSaidSo) {
    // The folder's path is 4070 characters long. With "/prefs.json" it comes to 4081, still under
    // Linux's limit of 4096, so the file opens, but the longer name for the copy does not fit and
    // the rename fails.
    const fs::path deep = platform_test::DeepFolder(dir.path(), 4070);
    Application::SetPersistentDataPath(deep.string());
    WriteFile(deep / "prefs.json", "{");
    PlayerPrefs::Reload();

    LogCapture log;
    EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"PlayerPrefs: " + (deep / "prefs.json").string() +
                                                    " is corrupt and cannot be kept aside (File name too long); "
                                                    "starting empty"});
    // An error and not a warning, unlike when the corrupt file could be kept.
    EXPECT_EQ(log.entries()[0].level, LogLevel::Error);
}

TEST_F(PlayerPrefsTest, EntriesThatAreNoIntFloatOrStringAreSkipped) {
    // The huge value is a whole number but above 2147483647, the largest int, so it is skipped
    // like the list and the null; the good entries beside them still load.
    WriteFile(File(), R"({"coins": 3, "list": [1], "huge": 3000000000, "none": null, "speed": 1.5})");

    LogCapture log;
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 3);
    EXPECT_EQ(PlayerPrefs::GetFloat("speed"), 1.5f);
    EXPECT_FALSE(PlayerPrefs::HasKey("list"));
    EXPECT_FALSE(PlayerPrefs::HasKey("huge"));
    EXPECT_FALSE(PlayerPrefs::HasKey("none"));
    const std::string prefix = "PlayerPrefs: " + File().string() + ": ";
    // Five lookups give three warnings, since the file is read once. They come in key order,
    // although the list stands before the huge number in the file.
    EXPECT_EQ(log.Texts(LogLevel::Warning),
              (std::vector<std::string>{prefix + "\"huge\" is not an int, float or string; skipped",
                                        prefix + "\"list\" is not an int, float or string; skipped",
                                        prefix + "\"none\" is not an int, float or string; skipped"}));
}

// JSON has no way to write NaN or infinity, so such a value is turned away when it is set, with
// one warning per call, and no key is created.
TEST_F(PlayerPrefsTest, NonFiniteFloatsAreRefused) {
    LogCapture log;
    PlayerPrefs::SetFloat("speed", std::numeric_limits<float>::quiet_NaN());
    PlayerPrefs::SetFloat("speed", std::numeric_limits<float>::infinity());

    EXPECT_FALSE(PlayerPrefs::HasKey("speed"));
    EXPECT_EQ(log.Texts(LogLevel::Warning),
              std::vector<std::string>(2, "PlayerPrefs: \"speed\" not set, the value is not a finite number"));
}

TEST_F(PlayerPrefsTest, AFailedSaveKeepsThePreviousFileAndTheChanges) {
    PlayerPrefs::SetInt("coins", 1);
    PlayerPrefs::Save();

    PlayerPrefs::SetInt("coins", 2);
    LogCapture log;
    {
        // The limit lasts only for this block; it has to be lifted before the retry below, which
        // would otherwise fail in the same way.
        const platform_test::FileSizeLimit fullDisk(4);  // the temporary file opens, its write stops short
        PlayerPrefs::Save();
    }

    EXPECT_EQ(log.Texts(LogLevel::Error),
              std::vector<std::string>{"PlayerPrefs: cannot save " + File().string() + ": File too large"});
    // The write that stopped short went to the temporary file, so the old value 1 is still on disk
    // while 2 waits in memory.
    EXPECT_EQ(ReadFile(File()), "{\n  \"coins\": 1\n}\n");
    PlayerPrefs::Save();  // still dirty, so the retry writes
    EXPECT_EQ(ReadFile(File()), "{\n  \"coins\": 2\n}\n");
}

// No Save is called here: quitting writes the pending change itself. The value was set as a
// string, so the 7 is quoted in the file.
TEST_F(PlayerPrefsTest, QuitSavesPendingChanges) {
    PlayerPrefs::SetString("lastLevel", "7");
    Application::Quit();

    EXPECT_TRUE(Application::quitRequested());
    EXPECT_EQ(ReadFile(File()), "{\n  \"lastLevel\": \"7\"\n}\n");
}

}  // namespace
}  // namespace engine
