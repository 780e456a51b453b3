/*
 * Saves and loads a record as JSON in a temporary data folder, and checks the file, the loaded
 * fields, the log and any other files left in the folder. A load has three outcomes besides a
 * clean read: a missing file returns false quietly, a partly readable one returns true and leaves
 * a copy beside the original, and an unreadable one returns false and is moved aside. Saves are
 * flushed before the file is looked at. The data path is static application state, set before each
 * test and reset after it.
 */
#include "toolkit/persistence/PersitantDataUtils.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlatformTestSupport.h"
#include "toolkit/persistence/PersistenceTestSupport.h"

namespace toolkit {
namespace {

namespace fs = std::filesystem;
using persistencetest::Progress;
using platform_test::ReadFile;
using platform_test::WriteFile;

class PersitantDataUtilsTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Application::SetPersistentDataPath(dir.path().string()); }
    void TearDown() override { engine::Application::ResetForTests(); }

    // Files of the data folder other than the record itself.
    std::vector<std::string> OtherFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir.path())) {
            // Leaving the record out means that whatever remains is a temporary file or a kept
            // copy, so an empty list shows that a save or load left nothing behind.
            if (entry.path().filename() != "progress.json") names.push_back(entry.path().filename().string());
        }
        return names;
    }

    // A data folder holding only the record, with `text` in it.
    void StoreOnly(const std::string& text) {
        // The names are collected in full before the first removal, so the folder is not changed
        // while it is being listed. Removing earlier copies lets KeptAside find exactly the one
        // made by the current case.
        for (const std::string& name : OtherFiles()) fs::remove(dir.path() / name);
        WriteFile(file, text);
        // Messages from the previous case would otherwise be counted with those of the next one.
        log.Clear();
    }
    // The one file kept aside beside the record ("progress.json.<time>.corrupt"), with its path.
    fs::path KeptAside() const {
        const std::vector<std::string> aside = OtherFiles();
        EXPECT_EQ(aside.size(), 1u);
        // The fatal gtest assertions cannot be used in a function that returns a value, so the
        // size is tested again to keep aside[0] from being read in an empty list.
        if (aside.size() != 1) return {};
        EXPECT_TRUE(aside[0].starts_with("progress.json.") && aside[0].ends_with(".corrupt")) << aside[0];
        return dir.path() / aside[0];
    }

    platform_test::TempDir dir;
    engine::LogCapture log;
    // Members are initialised in the order they are declared, so dir has to stand before file,
    // which takes its path from it.
    const fs::path file = dir.path() / "progress.json";
};

TEST_F(PersitantDataUtilsTest, FullPathIsTheDataFolderThenTheSubPath) {
    EXPECT_EQ(PersitantDataUtils::GetFullPersitantPath("a/b.json"), dir.path().string() + "/a/b.json");
}

TEST_F(PersitantDataUtilsTest, SavesCompactJsonInFieldOrderAndReadsItBack) {
    Progress progress;
    // The keys are added out of alphabetical order, so the expected text also shows that the
    // dictionary is not sorted on the way out.
    progress.scores.Add("b", 2);
    progress.scores.Add("a", -1);
    progress.trophies = {{"gold", true}, {"tin", false}};
    progress.level = 12;
    progress.nickname = "Zoé \"Z\"";
    PersitantDataUtils::SaveData("progress.json", progress);
    // The flush stands between the save and the read, so the check does not depend on when
    // SaveData does its writing.
    PersitantDataUtils::FlushSaves();
    const std::string text =
        R"({"scores":{"keys":["b","a"],"values":[2,-1]},"nickname":"Zoé \"Z\"",)"
        R"("trophies":[{"id":"gold","shiny":true},{"id":"tin","shiny":false}],"level":12,"musicOn":true})";
    EXPECT_EQ(ReadFile(file), text);

    Progress loaded;
    ASSERT_TRUE(PersitantDataUtils::LoadData("progress.json", loaded));
    EXPECT_EQ(loaded.level, 12);
    EXPECT_EQ(*loaded.scores.Find("a"), -1);
    // Saving the loaded record must give the same bytes again. This covers all fields at once,
    // including those not compared one by one above.
    PersitantDataUtils::SaveData("progress.json", loaded);
    PersitantDataUtils::FlushSaves();
    EXPECT_EQ(ReadFile(file), text);
    EXPECT_TRUE(OtherFiles().empty()) << "no temporary file is left";
}

TEST_F(PersitantDataUtilsTest, MissingFileIsNotAnErrorAndLogsOnlyTheLoadingLine) {
    Progress progress;
    // 7 is not the default level, so the check below can tell an untouched record from one that
    // was reset to 1.
    progress.level = 7;
    EXPECT_FALSE(PersitantDataUtils::LoadData("progress.json", progress));
    EXPECT_EQ(progress.level, 7);
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"Loading " + file.string()}));
}

TEST_F(PersitantDataUtilsTest, UnknownMembersAreIgnoredAndMissingOnesKeepTheirDefaults) {
    // Extra members appear at both depths, "future" in the record and "sparkles" inside a trophy,
    // and neither may cause a warning.
    WriteFile(file, R"({"nickname":"Bo","future":{"x":1},"trophies":[{"id":"gold","sparkles":3}]})");
    Progress progress;
    ASSERT_TRUE(PersitantDataUtils::LoadData("progress.json", progress));
    EXPECT_EQ(progress.nickname, "Bo");
    EXPECT_EQ(progress.level, 1);
    EXPECT_TRUE(progress.musicOn);
    ASSERT_EQ(progress.trophies.size(), 1u);
    EXPECT_FALSE(progress.trophies[0].shiny);
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"Loading " + file.string()}));
}

TEST_F(PersitantDataUtilsTest, AMemberOfTheWrongFormIsReadAsItsNearestValueOrKeepsItsDefault) {
    struct Case {
        const char* text;
        const char* warning;  // after "<file>: "
        int64_t score;        // of "a"
        int32_t level;
        bool musicOn;
        bool shiny;
    };
    // Fractions are cut towards zero, so 5000.5 gives 5000 and -2.9 gives -2. Numbers outside the
    // range of the field go to its nearest limit: 9223372036854775808 is one more than an int64_t
    // can hold, and 3000000000 is too large for an int32_t. Strings count when they spell a value
    // of the right kind, so "40" is read but "twelve" is not.
    const Case cases[] = {
        {R"({"scores":{"keys":["a"],"values":[5000.5]}})", "scores.values[0]: read 5000.5 as 5000", 5000, 1, true, false},
        {R"({"scores":{"keys":["a"],"values":[-2.9]}})", "scores.values[0]: read -2.9 as -2", -2, 1, true, false},
        {R"({"scores":{"keys":["a"],"values":["40"]}})", "scores.values[0]: read \"40\" as 40", 40, 1, true, false},
        {R"({"scores":{"keys":["a"],"values":[1e30]}})", "scores.values[0]: read 1e+30 as 9223372036854775807",
         INT64_MAX, 1, true, false},
        {R"({"scores":{"keys":["a"],"values":[9223372036854775808]}})",
         "scores.values[0]: read 9223372036854775808 as 9223372036854775807", INT64_MAX, 1, true, false},
        {R"({"scores":{"keys":["a"],"values":[9.2233720368547758e18]}})",
         "scores.values[0]: read 9.223372036854776e+18 as 9223372036854775807", INT64_MAX, 1, true, false},
        {R"({"level":3000000000})", "level: read 3000000000 as 2147483647", 0, INT32_MAX, true, false},
        {R"({"level":-3000000000.5})", "level: read -3000000000.5 as -2147483648", 0, INT32_MIN, true, false},
        {R"({"musicOn":"false"})", "musicOn: read \"false\" as false", 0, 1, false, false},
        {R"({"musicOn":0})", "musicOn: read 0 as false", 0, 1, false, false},
        {R"({"trophies":[{"id":"gold","shiny":"true"}]})", "trophies[0].shiny: read \"true\" as true", 0, 1, true, true},
        // No sound value: the default stays.
        {R"({"level":{"x":1}})", "level: expected an integer", 0, 1, true, false},
        {R"({"level":"twelve"})", "level: expected an integer", 0, 1, true, false},
        {R"({"musicOn":"yes"})", "musicOn: expected true or false", 0, 1, true, false},
        {R"({"nickname":5})", "nickname: expected a string", 0, 1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        StoreOnly(c.text);
        Progress progress;
        // The load succeeds even when a member could not be used; only that member falls back to
        // its default.
        ASSERT_TRUE(PersitantDataUtils::LoadData("progress.json", progress));
        // Most rows store no scores at all, so a key that is not found counts as 0 here.
        const int64_t* score = progress.scores.Find("a");
        EXPECT_EQ(score ? *score : 0, c.score);
        EXPECT_EQ(progress.level, c.level);
        EXPECT_EQ(progress.musicOn, c.musicOn);
        EXPECT_EQ(!progress.trophies.empty() && progress.trophies[0].shiny, c.shiny);
        // The next save rewrites the file: the original is copied aside first, and stays in place.
        const fs::path aside = KeptAside();
        EXPECT_EQ(ReadFile(aside), c.text);
        EXPECT_EQ(ReadFile(file), c.text);
        // The whole list is compared, so each case must give exactly two warnings: first the
        // member, then the place of the copy.
        EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
                  (std::vector<std::string>{file.string() + ": " + c.warning,
                                            "Saved data read in part; the original is kept as " + aside.string()}));
    }
}

TEST_F(PersitantDataUtilsTest, SeveralWrongMembersGiveOneCopy) {
    WriteFile(file, R"({"level":1.5,"musicOn":"false","nickname":[]})");
    Progress progress;
    ASSERT_TRUE(PersitantDataUtils::LoadData("progress.json", progress));
    EXPECT_EQ(OtherFiles().size(), 1u);
    // Three members are wrong, and each gives its own warning; the fourth names the single copy
    // made for the whole file.
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning).size(), 4u);
}

TEST_F(PersitantDataUtilsTest, AnUnreadableFileIsLoggedAndKeptAside) {
    struct Case {
        const char* text;
        std::string error;
    };
    const Case cases[] = {
        {R"({"level":)", ""},
        {"", ""},
        {"[1,2]", file.string() + ": the saved data is not a JSON object"},
        {R"({"scores":{"keys":["a"],"values":[]}})",
         file.string() +
             ": there are 1 keys and 0 values after deserialization. Make sure that both key and value types are "
             "serializable."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        StoreOnly(c.text);
        Progress progress;
        EXPECT_FALSE(PersitantDataUtils::LoadData("progress.json", progress));
        const std::vector<std::string> errors = log.Texts(engine::LogLevel::Error);
        // The test stops here on a wrong count, because the next lines read errors[0].
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_TRUE(errors[0].starts_with(file.string() + ": ")) << errors[0];
        // Only cases that name a full error text are compared word for word; for the others the
        // file name in front, checked above, is enough.
        if (!c.error.empty()) {
            EXPECT_EQ(errors[0], c.error);
        }
        // An unreadable file is moved, not copied as a partly readable one is, so nothing remains
        // under the original name.
        EXPECT_FALSE(fs::exists(file));
        const fs::path aside = KeptAside();
        EXPECT_EQ(ReadFile(aside), c.text);
        EXPECT_TRUE(log.Contains("Unreadable saved data kept as " + aside.string()));
    }
}

TEST_F(PersitantDataUtilsTest, TwoUnreadableFilesInOneSecondAreBothKept) {
    // Both rounds run within moments of each other, so the time in the two kept names can be the
    // same. The second file must then get a different name instead of replacing the first.
    for (int i = 0; i < 2; ++i) {
        WriteFile(file, "broken " + std::to_string(i));
        Progress progress;
        EXPECT_FALSE(PersitantDataUtils::LoadData("progress.json", progress));
    }
    EXPECT_EQ(OtherFiles().size(), 2u);
}

TEST_F(PersitantDataUtilsTest, AFailedWriteIsLoggedAndLeavesThePreviousFileWhole) {
    Progress progress;
    PersitantDataUtils::SaveData("progress.json", progress);
    const std::string before = platform_test::ReadSavedFile(file);
    progress.level = 99;
    {
        // The temporary file opens, then its write stops after a few bytes.
        const platform_test::FileSizeLimit fullDisk(8);
        PersitantDataUtils::SaveData("progress.json", progress);
        // The flush has to happen inside this block, while the size limit holds; a write made
        // after it could succeed and the test would see no error.
        PersitantDataUtils::FlushSaves();
    }
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              std::vector<std::string>{"Cannot save " + file.string() + ": File too large"});
    // The failed write must not have touched the old record, which still has its earlier level and
    // not 99.
    EXPECT_EQ(ReadFile(file), before);
    EXPECT_TRUE(OtherFiles().empty()) << "no temporary file is left";
    // The same record is saved again without the limit, which shows that one failed write does not
    // block later ones.
    PersitantDataUtils::SaveData("progress.json", progress);
    EXPECT_NE(platform_test::ReadSavedFile(file).find("\"level\":99"), std::string::npos);
}

TEST_F(PersitantDataUtilsTest, AnUnreadableFileThatCannotBeMovedAsideIsSaidSo) {
    // The folder lies so deep that progress.json can still be written there, while the longer name
    // of the kept copy no longer fits.
    const fs::path deep = platform_test::DeepFolder(dir.path(), 4070);
    engine::Application::SetPersistentDataPath(deep.string());
    WriteFile(deep / "progress.json", "broken");
    Progress progress;
    EXPECT_FALSE(PersitantDataUtils::LoadData("progress.json", progress));
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning), std::vector<std::string>{});
    const std::vector<std::string> errors = log.Texts(engine::LogLevel::Error);
    // The first error tells why the file could not be read, the second why it could not be moved.
    // Both are needed before errors[1] is used.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[1], "Cannot keep the unreadable saved data " + (deep / "progress.json").string() +
                             " aside: File name too long");
}

TEST_F(PersitantDataUtilsTest, SavingCreatesMissingFoldersAndRemoveDeletes) {
    Progress progress;
    // The folder "slots" does not exist yet, so the save has to create it before it can write the
    // file.
    PersitantDataUtils::SaveData("slots/one.json", progress);
    PersitantDataUtils::FlushSaves();
    EXPECT_TRUE(fs::exists(dir.path() / "slots/one.json"));
    PersitantDataUtils::RemoveData("slots/one.json");
    // The second removal finds no file. That must count as done, so the error log has to stay
    // empty.
    PersitantDataUtils::RemoveData("slots/one.json");
    EXPECT_FALSE(fs::exists(dir.path() / "slots/one.json"));
    EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
}

}  // namespace
}  // namespace toolkit
