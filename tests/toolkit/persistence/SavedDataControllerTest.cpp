/*
 * Checks a component that holds one saved record in memory and ties it to a file. The first access
 * loads the file; if it is missing or unreadable, the record is filled with initial data and saved
 * at once. Later accesses return the same record, and changes to it reach the file when SaveData
 * is called. The fixture counts the update event, so tests can tell a save from a mere read.
 */
#include "toolkit/persistence/SavedDataController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlatformTestSupport.h"
#include "toolkit/persistence/PersistenceTestSupport.h"

namespace toolkit {
namespace {

namespace fs = std::filesystem;
using persistencetest::Progress;
using platform_test::ReadFile;
using platform_test::WriteFile;

// A controller whose new records start at level 5 instead of the construction default.
class ProgressController : public SavedDataController<Progress> {
public:
    // The level of a plainly constructed record is 1, so a 5 in a test shows that this method has
    // run.
    void FillInitialData(Progress& initialData) override { initialData.level = 5; }
};

class SavedDataControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::SetPersistentDataPath(dir.path().string());
        controller = world.CreateGameObject("Saved")->AddComponent<ProgressController>();
        // The path can be set after the component is added because nothing is loaded until
        // SavedData is first called.
        controller->dataPath = "progress.json";
        controller->onStoredPlayerDataUpdated.AddListener([this] { ++saves; });
    }
    void TearDown() override { engine::Application::ResetForTests(); }
    std::string ReadSaved() const { return platform_test::ReadSavedFile(file); }

    platform_test::TempDir dir;
    const fs::path file = dir.path() / "progress.json";
    engine::World world;
    engine::LogCapture log;
    ProgressController* controller = nullptr;
    int saves = 0;
};

TEST_F(SavedDataControllerTest, AFirstLaunchWritesTheInitialRecordAtOnce) {
    EXPECT_EQ(saves, 0) << "nothing is read before the first access";
    EXPECT_EQ(controller->SavedData().level, 5);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(ReadSaved(),
              R"({"scores":{"keys":[],"values":[]},"nickname":"","trophies":[],"level":5,"musicOn":true})");
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"Loading " + file.string()}));
}

TEST_F(SavedDataControllerTest, TheRecordIsReadOnceAndCached) {
    WriteFile(file, R"({"level":8})");
    // SavedData gives access to the held record itself, so the change stays: 8 from the file
    // becomes 9. The 100 written to the file afterwards is never seen, and no save is counted.
    controller->SavedData().level += 1;
    WriteFile(file, R"({"level":100})");
    EXPECT_EQ(controller->SavedData().level, 9);
    EXPECT_EQ(saves, 0);
}

TEST_F(SavedDataControllerTest, AnUnreadableRecordIsKeptAsideAndReplacedByTheInitialOne) {
    WriteFile(file, R"({"level":8,)");
    EXPECT_EQ(controller->SavedData().level, 5);
    EXPECT_NE(ReadSaved().find("\"level\":5"), std::string::npos);
    // The broken text must survive in a file of its own, since the initial record now takes the
    // original name.
    int kept = 0;
    for (const auto& entry : fs::directory_iterator(dir.path())) {
        if (entry.path().extension() == ".corrupt") {
            ++kept;
            EXPECT_EQ(ReadFile(entry.path()), R"({"level":8,)");
        }
    }
    EXPECT_EQ(kept, 1);
}

TEST_F(SavedDataControllerTest, AFailingListenerIsLoggedAndTheSaveGoesOn) {
    controller->onStoredPlayerDataUpdated.AddListener([] { throw std::runtime_error("listener broke"); });
    // With a record put in directly, the access below has no need to load or to save an initial
    // one, so the listener first throws in the SaveData call under test.
    controller->SetSavedData(Progress{});
    controller->SavedData().level = 42;
    controller->SaveData();
    EXPECT_TRUE(log.Contains("listener broke"));
    EXPECT_NE(ReadSaved().find("\"level\":42"), std::string::npos);
}

TEST_F(SavedDataControllerTest, AFailedWriteIsLoggedAndTheNextSaveTriesAgain) {
    // This access finds no file and saves the initial record with level 5; the 6 exists only in
    // memory until SaveData is called.
    controller->SavedData().level = 6;
    {
        const platform_test::FileSizeLimit fullDisk(8);
        controller->SaveData();
        // Flushing before the block ends makes the write meet the size limit.
        PersitantDataUtils::FlushSaves();
    }
    EXPECT_TRUE(log.Contains("Cannot save " + file.string() + ": File too large"));
    // A failed write leaves the record in memory as it was, so the next save can still write the
    // 6.
    EXPECT_EQ(controller->SavedData().level, 6);
    controller->SaveData();
    EXPECT_NE(ReadSaved().find("\"level\":6"), std::string::npos);
}

TEST_F(SavedDataControllerTest, SettingTheRecordWritesNothingAndResetWritesTheInitialOne) {
    Progress progress;
    progress.level = 30;
    controller->SetSavedData(progress);
    // A record that was set reaches the disk only with a save, so there is no file yet. ResetData,
    // in contrast, drops the 30 and writes at once.
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(controller->SavedData().level, 30);
    controller->ResetData();
    EXPECT_EQ(controller->SavedData().level, 5);
    EXPECT_NE(ReadSaved().find("\"level\":5"), std::string::npos);
}

}  // namespace
}  // namespace toolkit
