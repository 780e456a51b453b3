/*
 * Follows the saved record between file and memory, from a missing file through complete, older
 * and damaged ones to one that is only partly readable. Each test puts its text in place before
 * the controller loads it, then compares values, log messages and the resulting file. A good file
 * must come back unchanged, while a damaged one must leave a usable record and a .corrupt copy of
 * the original.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/game/meta/MetaTestSupport.h"

namespace metatest {
namespace {

namespace fs = std::filesystem;
using game::SavedDataTUCategory;
using game::SavedDataTUType;

// Compared as whole text, so the order of the fields and their defaults matter: a new field in the
// record changes this string too.
const char* const kInitialRecord =
    R"({"inventory":{"keys":[],"values":[]},"currentSkin":"","skinsData":[],"currentWeapon":"","weaponsData":[],)"
    R"("vibrationEnabled":true,"audioEnabled":true,"rateAskedLevel":-1,"abCohort":""})";

using SavedDataFileTest = MetaTest;

TEST_F(SavedDataFileTest, AFirstLaunchStoresTheConstructionDefaults) {
    EXPECT_EQ(record().rateAskedLevel, -1);
    EXPECT_EQ(SaveFile(), kInitialRecord);
    // The loading message is the only entry: a missing file is a normal first launch and gives no
    // warning.
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"Loading " + (dir.path() / "save.json").string()}));
}

TEST_F(SavedDataFileTest, AStoredRecordIsWrittenBackByteForByte) {
    UseSaveFixture("Full.json");
    // Taken before the load, so that the comparison at the end is with the text as it was stored.
    const std::string stored = SaveFile();
    EXPECT_EQ(record().inventory.GetCount(SavedDataTUType::CURRENCY), 1234);
    EXPECT_EQ(record().inventory.GetCount(SavedDataTUType::LEVEL_IDX), 12);
    // The reserved category 2 is not the game's, but the counter survives untouched.
    EXPECT_EQ(record().inventory.GetCount({static_cast<SavedDataTUCategory>(2), "old"}), 7);
    EXPECT_EQ(record().skinsData[0].lastRank, 1);
    EXPECT_EQ(record().rateAskedLevel, -2);
    controller->SaveData();
    EXPECT_EQ(SaveFile(), stored);
}

TEST_F(SavedDataFileTest, AnOlderOrNewerFileKeepsWhatItHasAndDefaultsTheRest) {
    UseSaveFixture("Older.json");
    const game::SavedData& saved = record();
    ASSERT_EQ(saved.skinsData.size(), 1u);
    EXPECT_EQ(saved.skinsData[0].totalXp, 5);
    EXPECT_EQ(saved.skinsData[0].forcedRank, -1) << "written before the colour choice existed";
    EXPECT_EQ(saved.currentWeapon, "");
    EXPECT_TRUE(saved.vibrationEnabled);
    EXPECT_FALSE(saved.audioEnabled);
    EXPECT_EQ(saved.rateAskedLevel, -1);
    EXPECT_TRUE(log.Texts(engine::LogLevel::Warning).empty());
    // Filling in defaults does not write the file back, unlike a first launch.
    EXPECT_EQ(saves, 0);
}

TEST_F(SavedDataFileTest, AnUnreadableFileGivesTheInitialRecordAndIsKeptAside) {
    struct Case {
        const char* fixture;
        const char* error;
    };
    const Case cases[] = {
        {"ShortValues.json",
         "there are 2 keys and 1 values after deserialization. Make sure that both key and value types are "
         "serializable."},
        {"DuplicateKey.json", "An item with the same key has already been added."},
        {"Truncated.json", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        // Empties the folder so that the copies counted below belong to this row alone.
        for (const auto& entry : fs::directory_iterator(dir.path())) fs::remove(entry.path());
        UseSaveFixture(c.fixture);
        // Has to be read before LoadData(), which puts the initial record in place of this text.
        const std::string unreadable = SaveFile();
        log.Clear();
        // Calls LoadData() directly so that each row reads its own file; record() would keep
        // returning the record loaded first.
        EXPECT_EQ(controller->LoadData().currentSkin, "");
        const std::vector<std::string> errors = log.Texts(engine::LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u);
        const std::string path = (dir.path() / "save.json").string();
        EXPECT_TRUE(errors[0].starts_with(path + ": ")) << errors[0];
        if (c.error) {
            EXPECT_EQ(errors[0], path + ": " + c.error);
        }
        EXPECT_EQ(SaveFile(), kInitialRecord);
        int kept = 0;
        for (const auto& entry : fs::directory_iterator(dir.path())) {
            if (entry.path().extension() != ".corrupt") continue;
            ++kept;
            EXPECT_EQ(platform_test::ReadFile(entry.path()), unreadable);
        }
        EXPECT_EQ(kept, 1);
    }
}

TEST_F(SavedDataFileTest, APartlyWrongRecordKeepsTheNearestValuesAndACopyOfTheOriginal) {
    // Three values have the wrong form. 5000.5 is cut to 5000 and the text "true" is read as true,
    // but the object under audioEnabled has no nearest value and falls back to the default. The
    // values around them, such as the level of 40, are kept.
    const std::string stored =
        R"({"inventory":{"keys":[{"type":0,"id":""},{"type":10,"id":""},{"type":11,"id":""}],)"
        R"("values":[5000.5,2,40]},"currentSkin":"Cat","skinsData":[{"id":"Cat","unlocked":"true",)"
        R"("totalXp":0,"lastRank":0,"forcedRank":0}],"audioEnabled":{"on":true}})";
    UseSaveFile(stored);
    const std::string path = (dir.path() / "save.json").string();
    EXPECT_EQ(record().inventory.GetCount(SavedDataTUType::CURRENCY), 5000);
    EXPECT_EQ(progression.GetPlayerLevel(), 40);
    EXPECT_TRUE(progression.GetSkinData(skin("Cat")).unlocked);
    EXPECT_TRUE(record().audioEnabled) << "no sound value there: the default";

    std::vector<std::string> copies;
    for (const auto& entry : fs::directory_iterator(dir.path())) {
        if (entry.path().extension() == ".corrupt") copies.push_back(entry.path().string());
    }
    ASSERT_EQ(copies.size(), 1u) << "one copy for the whole file";
    EXPECT_EQ(platform_test::ReadFile(copies[0]), stored);
    // One warning for each wrong value, in the order of the file, then one that names the copy.
    // The exact list also shows that correct fields and absent ones such as currentWeapon give no
    // warning.
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
              (std::vector<std::string>{path + ": inventory.values[0]: read 5000.5 as 5000",
                                        path + ": skinsData[0].unlocked: read \"true\" as true",
                                        path + ": audioEnabled: expected true or false",
                                        "Saved data read in part; the original is kept as " + copies[0]}));

    // The next save writes the corrected values in their proper form, 5000 as a whole number and
    // true without quotes.
    controller->SaveData();
    EXPECT_NE(SaveFile().find(R"("values":[5000,2,40])"), std::string::npos);
    EXPECT_NE(SaveFile().find(R"({"id":"Cat","unlocked":true,)"), std::string::npos);
}

}  // namespace
}  // namespace metatest
