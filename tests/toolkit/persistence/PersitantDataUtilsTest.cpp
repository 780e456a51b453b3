#include "toolkit/persistence/PersitantDataUtils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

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
            if (entry.path().filename() != "progress.json") names.push_back(entry.path().filename().string());
        }
        return names;
    }

    platform_test::TempDir dir;
    engine::LogCapture log;
    const fs::path file = dir.path() / "progress.json";
};

TEST_F(PersitantDataUtilsTest, FullPathIsTheDataFolderThenTheSubPath) {
    EXPECT_EQ(PersitantDataUtils::GetFullPersitantPath("a/b.json"), dir.path().string() + "/a/b.json");
}

TEST_F(PersitantDataUtilsTest, SavesCompactJsonInFieldOrderAndReadsItBack) {
    Progress progress;
    progress.scores.Add("b", 2);
    progress.scores.Add("a", -1);
    progress.trophies = {{"gold", true}, {"tin", false}};
    progress.level = 12;
    progress.nickname = "Zoé \"Z\"";
    PersitantDataUtils::SaveData("progress.json", progress);
    const std::string text =
        R"({"scores":{"keys":["b","a"],"values":[2,-1]},"nickname":"Zoé \"Z\"",)"
        R"("trophies":[{"id":"gold","shiny":true},{"id":"tin","shiny":false}],"level":12,"musicOn":true})";
    EXPECT_EQ(ReadFile(file), text);

    Progress loaded;
    ASSERT_TRUE(PersitantDataUtils::LoadData("progress.json", loaded));
    EXPECT_EQ(loaded.level, 12);
    EXPECT_EQ(*loaded.scores.Find("a"), -1);
    PersitantDataUtils::SaveData("progress.json", loaded);
    EXPECT_EQ(ReadFile(file), text);
    EXPECT_TRUE(OtherFiles().empty()) << "no temporary file is left";
}

TEST_F(PersitantDataUtilsTest, MissingFileIsNotAnErrorAndLogsOnlyTheLoadingLine) {
    Progress progress;
    progress.level = 7;
    EXPECT_FALSE(PersitantDataUtils::LoadData("progress.json", progress));
    EXPECT_EQ(progress.level, 7);
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"Loading " + file.string()}));
}

TEST_F(PersitantDataUtilsTest, UnknownMembersAreIgnoredAndMissingOnesKeepTheirDefaults) {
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

TEST_F(PersitantDataUtilsTest, AMemberOfTheWrongKindKeepsItsDefaultWithAWarning) {
    WriteFile(file, R"({"nickname":5,"level":3})");
    Progress progress;
    ASSERT_TRUE(PersitantDataUtils::LoadData("progress.json", progress));
    EXPECT_EQ(progress.nickname, "");
    EXPECT_EQ(progress.level, 3);
    EXPECT_TRUE(log.Contains(file.string() + ": nickname: expected a string"));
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
         "there are 1 keys and 0 values after deserialization. Make sure that both key and value types are "
         "serializable."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        for (const std::string& name : OtherFiles()) fs::remove(dir.path() / name);
        WriteFile(file, c.text);
        log.Clear();
        Progress progress;
        EXPECT_FALSE(PersitantDataUtils::LoadData("progress.json", progress));
        const std::vector<std::string> errors = log.Texts(engine::LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u);
        if (!c.error.empty()) {
            EXPECT_EQ(errors[0], c.error);
        }
        EXPECT_FALSE(fs::exists(file));
        const std::vector<std::string> aside = OtherFiles();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_TRUE(aside[0].starts_with("progress.json.") && aside[0].ends_with(".corrupt")) << aside[0];
        EXPECT_EQ(ReadFile(dir.path() / aside[0]), c.text);
        EXPECT_TRUE(log.Contains("Unreadable saved data kept as " + (dir.path() / aside[0]).string()));
    }
}

TEST_F(PersitantDataUtilsTest, TwoUnreadableFilesInOneSecondAreBothKept) {
    for (int i = 0; i < 2; ++i) {
        WriteFile(file, "broken " + std::to_string(i));
        Progress progress;
        EXPECT_FALSE(PersitantDataUtils::LoadData("progress.json", progress));
    }
    EXPECT_EQ(OtherFiles().size(), 2u);
}

TEST_F(PersitantDataUtilsTest, AFailedWriteLeavesThePreviousFileWhole) {
    Progress progress;
    PersitantDataUtils::SaveData("progress.json", progress);
    const std::string before = ReadFile(file);
    progress.level = 99;
    try {
        // The temporary file opens, then its write stops after a few bytes.
        const platform_test::FileSizeLimit fullDisk(8);
        PersitantDataUtils::SaveData("progress.json", progress);
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), "Cannot save " + file.string() + ": File too large");
    }
    EXPECT_EQ(ReadFile(file), before);
    EXPECT_TRUE(OtherFiles().empty()) << "no temporary file is left";
    PersitantDataUtils::SaveData("progress.json", progress);
    EXPECT_NE(ReadFile(file).find("\"level\":99"), std::string::npos);
}

TEST_F(PersitantDataUtilsTest, SavingCreatesMissingFoldersAndRemoveDeletes) {
    Progress progress;
    PersitantDataUtils::SaveData("slots/one.json", progress);
    EXPECT_TRUE(fs::exists(dir.path() / "slots/one.json"));
    PersitantDataUtils::RemoveData("slots/one.json");
    PersitantDataUtils::RemoveData("slots/one.json");
    EXPECT_FALSE(fs::exists(dir.path() / "slots/one.json"));
    EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
}

}  // namespace
}  // namespace toolkit
