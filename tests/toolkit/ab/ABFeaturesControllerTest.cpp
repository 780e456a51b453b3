/*
 * Checks how a feature's on or off answer follows from the definition, the player's cohort and the
 * controller's cache. The fixture wires a controller to a real cohort provider and a two-feature
 * definition; the tests then switch the cohort and ask again. The second argument of
 * IsFeatureActive chooses whether the cached answer may be used.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "toolkit/ab/ABFeaturesController.h"
#include "toolkit/ab/ABFeaturesDef.h"
#include "toolkit/ab/ToolkitABCohortProvider.h"

namespace {

using toolkit::ABFeaturesController;

class ABFeaturesControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Off by default; on for A; B is listed twice and the later entry wins.
        def.features = {{"Shiny", false, {{"A", true}, {"B", true}, {"B", false}}}, {"Loud", true, {}}};
        engine::GameObject* go = world.CreateGameObject("AB");
        provider = go->AddComponent<toolkit::ToolkitABCohortProvider>();
        // The getter reports "Control" and the saver drops what it is given, so nothing is stored
        // outside the provider; tests move the player with SetPlayerCohort.
        provider->Setup([] { return std::string("Control"); }, [](const std::string&) {});
        controller = go->AddComponent<ABFeaturesController>();
        controller->cohortProvider = provider;
        // The controller holds a pointer to the fixture's definition, which therefore has to
        // outlive its use.
        controller->def = &def;
    }

    engine::World world;
    toolkit::ABFeaturesDef def;
    toolkit::ToolkitABCohortProvider* provider = nullptr;
    ABFeaturesController* controller = nullptr;
};

TEST_F(ABFeaturesControllerTest, CohortEntriesOverrideTheDefaultAndTheLastMatchWins) {
    const struct {
        const char* cohort;
        const char* feature;
        bool active;
    } cases[] = {
        {"A", "Shiny", true}, {"B", "Shiny", false}, {"Control", "Shiny", false},
        {"A", "Loud", true},  {"A", "Unlisted", false},
    };
    for (const auto& c : cases) {
        provider->SetPlayerCohort(c.cohort);
        // Asked without the cache, because "Shiny" is queried under three cohorts and a kept
        // answer would hide the change. "Loud" has no cohort entries, so A gets its default, on;
        // "Unlisted" is not defined and reads as off.
        EXPECT_EQ(controller->IsFeatureActive(c.feature, false), c.active) << c.cohort << " " << c.feature;
    }
}

TEST_F(ABFeaturesControllerTest, CachedAnswersStayUntilTheCacheIsCleared) {
    // This first answer, off under "Control", is the one the cache then holds on to.
    EXPECT_FALSE(controller->IsFeatureActive("Shiny", true));
    provider->SetPlayerCohort("A");
    EXPECT_FALSE(controller->IsFeatureActive("Shiny", true));  // stale on purpose
    EXPECT_TRUE(controller->IsFeatureActive("Shiny", false));  // the uncached answer is current
    controller->ClearCache();
    EXPECT_TRUE(controller->IsFeatureActive("Shiny", true));
    // After the clear, the cached query has stored the new answer under the feature's name.
    EXPECT_TRUE(controller->features.at("Shiny"));
}

TEST_F(ABFeaturesControllerTest, CohortIsComparesTheProvidersCohortExactly) {
    provider->SetPlayerCohort("NewEnviro");
    EXPECT_TRUE(controller->CohortIs("NewEnviro"));
    EXPECT_FALSE(controller->CohortIs("newenviro"));
}

TEST_F(ABFeaturesControllerTest, WithoutADefinitionEveryFeatureIsOff) {
    controller->def = nullptr;
    // "Loud" is on by default, so an off answer can only come from the missing definition.
    EXPECT_FALSE(controller->IsFeatureActive("Loud", true));
}

}  // namespace
