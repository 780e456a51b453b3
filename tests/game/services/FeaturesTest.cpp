/*
 * Checks the feature definition asset in the game's own asset folder against the ids and cohort
 * that the game code uses. The fixture points the shared asset database at that folder and clears
 * it before each test, then each test loads the definition itself. The first test asks just
 * whether an id is present, while the second looks inside two of the features for a modifier that
 * is on for the fallback cohort.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "game/core/AppController.h"
#include "game/services/Features.h"
#include "toolkit/ab/ABCohortsDef.h"
#include "toolkit/ab/ABFeaturesDef.h"

namespace {

class FeaturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        db.SetRoot(GOBBLER_ASSETS_DIR);
        db.Clear();
    }
    engine::AssetDatabase& db = engine::AssetDatabase::Get();
};

TEST_F(FeaturesTest, TheGamesFeaturesDefinitionListsEveryFeatureTheGameAsksFor) {
    const auto* def = db.Load<toolkit::ABFeaturesDef>("defs/ABFeaturesDef");
    ASSERT_NE(def, nullptr);
    for (const char* id : {game::Features::FEAT_ALT_SKINS_COSTS, game::Features::FEAT_TREE_ENDING,
                           game::Features::FEAT_NEW_ENVIRO}) {
        const bool listed = std::any_of(def->features.begin(), def->features.end(),
                                        [&](const toolkit::ABFeature& f) { return f.id == id; });
        EXPECT_TRUE(listed) << id;
    }
}

TEST_F(FeaturesTest, TheFallbackCohortSwitchesOnBothNewVariants) {
    const auto* def = db.Load<toolkit::ABFeaturesDef>("defs/ABFeaturesDef");
    ASSERT_NE(def, nullptr);
    for (const char* id : {game::Features::FEAT_TREE_ENDING, game::Features::FEAT_NEW_ENVIRO}) {
        const auto feature = std::find_if(def->features.begin(), def->features.end(),
                                          [&](const toolkit::ABFeature& f) { return f.id == id; });
        // The iterator is dereferenced next, so a missing id has to stop the test here.
        ASSERT_NE(feature, def->features.end()) << id;
        // One modifier must match both the cohort and the on flag; an entry for another cohort
        // does not count.
        const bool on = std::any_of(feature->modifierCohort.begin(), feature->modifierCohort.end(), [](const auto& m) {
            return m.cohort == game::AppController::FallbackCohort && m.onModifier;
        });
        EXPECT_TRUE(on) << id;
    }
}

}  // namespace
