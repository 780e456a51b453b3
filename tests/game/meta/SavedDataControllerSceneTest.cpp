/*
 * Checks the controller as a prefab brings it into a scene, and rewards given to the inventory in
 * two notations. The first test follows the file path from prefab to copy to disk; the second
 * follows a reward list into the counters that the progression reads.
 */
#include <gtest/gtest.h>

#include "game/meta/SavedDataTU.h"
#include "tests/game/meta/MetaTestSupport.h"

namespace metatest {
namespace {

using game::SavedDataTU;
using game::SavedDataTUCategory;
using game::SavedDataTUType;

using SavedDataControllerSceneTest = MetaTest;

TEST_F(SavedDataControllerSceneTest, TheSceneSetsTheFilePathAndCopiesKeepIt) {
    engine::GameObject* prefab = db.LoadPrefab("prefabs/SavedData");
    ASSERT_NE(prefab, nullptr);
    engine::GameObject* copy = world.Instantiate(*prefab);
    auto* loaded = copy->GetComponent<game::SavedDataController>();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->dataPath, "progress/save.json");
    // The first access creates the record and its file. Writing may still be under way, so the
    // saves are flushed before the file is looked for.
    loaded->SavedData();
    toolkit::PersitantDataUtils::FlushSaves();
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "progress/save.json"));
}

TEST_F(SavedDataControllerSceneTest, RewardsByCategoryAndIdLandOnTheSharedCounters) {
    game::SavedDataTUList rewards;
    rewards.content = {SavedDataTU(SavedDataTUCategory::CURRENCY, "", 30), SavedDataTU(SavedDataTUType::LEVEL_IDX, 1),
                       SavedDataTU(SavedDataTUCategory::CURRENCY, "", 5)};
    record().inventory.AddRewards(rewards);
    EXPECT_EQ(record().inventory.GetCount(SavedDataTUType::CURRENCY), 35);
    EXPECT_EQ(progression.GetPlayerLevel(), 1);
    // The two currency rewards, 30 and 5, share one counter, so three rewards leave two entries.
    EXPECT_EQ(record().inventory.Count(), 2u);
}

}  // namespace
}  // namespace metatest
