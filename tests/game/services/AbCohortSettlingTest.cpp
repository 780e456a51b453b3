/*
 * Starts the app with and without a saved cohort and checks which cohort it settles on, where it
 * is stored and what is announced. Everything that steers the outcome, meaning the save file, the
 * shares and the random generator, has to be in place before StartAndCount, because settling
 * happens during the start. Results are read from the log, the saved data and the file's raw text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/math/Prng.h"
#include "tests/game/core/CoreTestSupport.h"

namespace {

class AbCohortSettlingTest : public coretest::GameSceneTest {
protected:
    // The listener goes on before the start, or the announcement made while settling would be
    // missed.
    void StartAndCount() {
        app->onABCohortChanged.AddListener([this] { ++cohortChanges; });
        StartApp();
    }
    std::string StoredCohort() { return saved->SavedData().abCohort; }
    std::string FileText() { return platform_test::ReadSavedFile(dir.path() / "save.json"); }

    int cohortChanges = 0;
};

TEST_F(AbCohortSettlingTest, AFirstLaunchStoresTheDrawnCohortAndAnnouncesIt) {
    BuildControllers();
    engine::LogCapture capture;
    StartAndCount();
    const std::string cohort = StoredCohort();
    EXPECT_NE(cohort, "");
    EXPECT_TRUE(capture.Contains("Draw cohort result : " + cohort));
    EXPECT_TRUE(capture.Contains("Ab cohort is " + cohort));
    // Looks in the file itself, since the value in memory would be right even if nothing had been
    // written.
    EXPECT_NE(FileText().find(R"("abCohort":")" + cohort + "\""), std::string::npos);
    EXPECT_EQ(cohortChanges, 1);
    EXPECT_EQ(featuresController->cohortProvider.get(), provider);
}

TEST_F(AbCohortSettlingTest, ADrawOutsideEveryShareGivesTheFallbackCohort) {
    cohorts.cohortPercentageChance = 0.2f;  // Control, A, B, C cover 0.8
    BuildControllers();
    // Four shares of 0.2 cover draws up to 0.8, so this looks for a seed whose first number lies
    // above that.
    uint64_t seed = 1;
    while (engine::Prng(seed).NextDouble() <= 0.8) ++seed;
    // A fresh generator with the found seed repeats that first number. It is set after the
    // controllers are built, which provides the provider, and before the start, which draws.
    provider->random = engine::Prng(seed);
    engine::LogCapture capture;
    StartAndCount();
    EXPECT_TRUE(capture.Contains("Draw cohort result : "));
    EXPECT_EQ(StoredCohort(), "NewEnviro_TreeEnding");
    EXPECT_TRUE(capture.Contains("Ab cohort is NewEnviro_TreeEnding"));
}

TEST_F(AbCohortSettlingTest, ALaterLaunchReadsTheStoredCohortAndDrawsNothing) {
    platform_test::PutSavedFile(dir.path() / "save.json", R"({"inventory":{"keys":[],"values":[]},"abCohort":"B"})");
    BuildControllers();
    engine::LogCapture capture;
    StartAndCount();
    EXPECT_TRUE(capture.Contains("Saved cohort was : B"));
    EXPECT_TRUE(capture.Contains("Ab cohort is B"));
    // No line may mention a draw, so the stored cohort was used and not merely drawn again by
    // luck.
    for (const std::string& line : capture.Texts()) EXPECT_EQ(line.find("Draw cohort result"), std::string::npos);
}

TEST_F(AbCohortSettlingTest, ForcingACohortStoresItAndRecomputesCachedFeatures) {
    platform_test::PutSavedFile(dir.path() / "save.json", R"({"inventory":{"keys":[],"values":[]},"abCohort":"B"})");
    BuildControllers();
    StartAndCount();
    // Asking here also fills the cache, so the answer after forcing is right only if the cache was
    // dropped.
    EXPECT_FALSE(featuresController->IsFeatureActive("Shiny", true));  // cached as off for B

    app->ForceCohort("A");
    EXPECT_TRUE(featuresController->IsFeatureActive("Shiny", true));
    EXPECT_EQ(StoredCohort(), "A");
    EXPECT_NE(FileText().find(R"("abCohort":"A")"), std::string::npos);
    // One announcement from the start and one from forcing.
    EXPECT_EQ(cohortChanges, 2);
}

TEST_F(AbCohortSettlingTest, AnAnswerAskedBeforeTheCohortIsSettledIsForgottenAtSettling) {
    platform_test::PutSavedFile(dir.path() / "save.json", R"({"inventory":{"keys":[],"values":[]},"abCohort":"A"})");
    BuildControllers();
    // Planted straight into the cache with the answer that is wrong for A; if settling kept it,
    // the check below would fail.
    featuresController->features["Shiny"] = false;  // asked early, before any cohort was known
    StartAndCount();
    EXPECT_TRUE(featuresController->IsFeatureActive("Shiny", true));
}

}  // namespace
