/*
 * Tests how version strings and the numeric code are put together, and that the version record
 * loads from the game's assets. Saving outside the editor is expected to log a message and do
 * nothing more.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "game/services/VersionUtils.h"

namespace {

TEST(VersionDataTest, NamesTheBuildFromItsNumbers) {
    game::VersionData version;
    // A default record already yields a full name, with 0.1.1, cloud build 0 and placeholder
    // branch and commit.
    EXPECT_EQ(version.GetFullDebugVersion(), "0.1.1-0-local-unknown");
    version.VersionMajor = 1;
    version.VersionMinor = 2;
    version.VersionBuild = 3;
    version.CloudBuildNumber = 44;
    version.Branch = "main";
    version.CommitId = "abc123";
    EXPECT_EQ(version.GetVersionName(), "1.2");
    EXPECT_EQ(version.GetVersionLongName(), "1.2.3");
    EXPECT_EQ(version.GetSourceVersion(), "main-abc123");
    EXPECT_EQ(version.GetFullDebugVersion(), "1.2.3-44-main-abc123");
    // Minor and build take three digits each: 1 * 1000000 + 2 * 1000 + 3 = 1002003.
    EXPECT_EQ(version.GetVersionCode(), 1002003);
}

TEST(VersionDataTest, TheShippedRecordLoadsAndTheGameNeverWritesIt) {
    engine::AssetDatabase& db = engine::AssetDatabase::Get();
    db.SetRoot(GOBBLER_ASSETS_DIR);
    db.Clear();
    // Capturing starts before the first access so that a failed load would be seen.
    engine::LogCapture log;
    EXPECT_EQ(game::VersionUtils::GetVersionData().GetVersionLongName(), "0.1.1");
    EXPECT_FALSE(log.Contains("Version data not found"));
    game::VersionUtils::SaveVersionData(game::VersionData{});
    EXPECT_TRUE(log.Contains("SaveVersionData should be called only in editor (nothing done outside editor)"));
    db.Clear();
}

}  // namespace
