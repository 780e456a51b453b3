/*
 * Covers the cohort draw as a function of a number and a definition, then the provider's life
 * around it: read the stored cohort, draw and store if there is none, and keep the result in
 * memory. The fixture replaces the saved data with a string and counts reads and writes, and log
 * captures pin the order of the steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "toolkit/ab/ABCohortsDef.h"
#include "toolkit/ab/ToolkitABCohortProvider.h"

namespace {

using engine::LogCapture;
using toolkit::ABCohortsDef;
using toolkit::ToolkitABCohortProvider;

// Stands in for the generator so a test can choose the draw.
struct FixedDraw {
    double value;
    // The draw accepts any source with this method, so a fixed number can take the place of the
    // random generator.
    double NextDouble() const { return value; }
};

// The share applies to each cohort, "Control" included: 0.25 over four cohorts covers the whole
// range up to 1.
ABCohortsDef MakeCohorts(float share) {
    ABCohortsDef def;
    def.cohortPercentageChance = share;
    def.cohorts = {"A", "B", "C"};
    return def;
}

TEST(ToolkitABCohortProviderTest, AvailableCohortsStartWithControl) {
    const ABCohortsDef def = MakeCohorts(0.25f);
    EXPECT_EQ(ToolkitABCohortProvider::GetAvailableCohorts(&def),
              (std::vector<std::string>{"Control", "A", "B", "C"}));
}

TEST(ToolkitABCohortProviderTest, ADrawLandsInTheFirstCohortWhoseRunningShareReachesIt) {
    const struct {
        float share;
        double draw;
        const char* expected;
    } cases[] = {
        {0.25f, 0.1, "Control"}, {0.25f, 0.25, "Control"}, {0.25f, 0.5, "A"},
        {0.25f, 0.75, "B"},      {0.25f, 0.99, "C"},       {0.2f, 0.9, ""},  // past every share
    };
    for (const auto& c : cases) {
        const ABCohortsDef def = MakeCohorts(c.share);
        FixedDraw draw{c.draw};
        LogCapture capture;
        // With a share of 0.25 the running sums are Control 0.25, A 0.5, B 0.75 and C 1.0. A draw
        // equal to a sum belongs to that cohort, so 0.5 gives A, and 0.25 is exact in binary,
        // which makes these edges reliable. With 0.2 the sums end near 0.8, so 0.9 reaches none
        // and the result is empty.
        EXPECT_EQ(ToolkitABCohortProvider::DrawRandomCohort(draw, &def), c.expected) << c.share << " " << c.draw;
        EXPECT_TRUE(capture.Contains(std::string("Draw cohort result : ") + c.expected));
    }
}

class ToolkitABCohortSetupTest : public ::testing::Test {
protected:
    void SetUp() override {
        def = MakeCohorts(0.25f);
        provider = world.CreateGameObject("AB")->AddComponent<ToolkitABCohortProvider>();
        provider->cohortsDef = &def;
    }
    void SetupStored() {
        // Both callbacks work on the fixture's string, so what the provider saves is what a later
        // setup reads back.
        provider->Setup([this] { ++reads; return stored; }, [this](const std::string& c) { stored = c; ++writes; });
    }

    engine::World world;
    ABCohortsDef def;
    ToolkitABCohortProvider* provider = nullptr;
    std::string stored;
    int reads = 0;
    int writes = 0;
};

TEST_F(ToolkitABCohortSetupTest, AFirstLaunchDrawsStoresAndThenKeepsTheCohortInMemory) {
    SetupStored();
    LogCapture capture;
    // The draw is random here, so the test compares against whatever came out instead of a fixed
    // name.
    const std::string drawn = provider->GetPlayerCohort();
    EXPECT_EQ(stored, drawn);
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(capture.Texts(), (std::vector<std::string>{"Saved cohort was : ", "Draw cohort result : " + drawn,
                                                         "New cohort " + drawn + " set"}));
    EXPECT_EQ(provider->GetPlayerCohort(), drawn);
    // The second get was answered from memory: the getter has still run only once.
    EXPECT_EQ(reads, 1);
}

TEST_F(ToolkitABCohortSetupTest, AStoredCohortIsReadBackWithoutADraw) {
    stored = "B";
    SetupStored();
    LogCapture capture;
    EXPECT_EQ(provider->GetPlayerCohort(), "B");
    EXPECT_EQ(capture.Texts(), (std::vector<std::string>{"Saved cohort was : B"}));
    // A cohort that was read back is not written again.
    EXPECT_EQ(writes, 0);
}

TEST_F(ToolkitABCohortSetupTest, SetupForgetsTheCohortInMemory) {
    stored = "B";
    SetupStored();
    provider->GetPlayerCohort();
    // Changed behind the provider's back; only the new setup makes it read the storage again,
    // otherwise "B" would come back from memory.
    stored = "C";
    SetupStored();
    EXPECT_EQ(provider->GetPlayerCohort(), "C");
}

TEST_F(ToolkitABCohortSetupTest, WithoutSetupGettingGivesNothingAndSettingChangesNothing) {
    LogCapture capture;
    EXPECT_EQ(provider->GetPlayerCohort(), "");
    provider->SetPlayerCohort("A");
    // The refused set leaves memory empty as well, so the cohort cannot appear to be set while it
    // was never saved.
    EXPECT_FALSE(provider->currentCohort.has_value());
    EXPECT_EQ(capture.Texts(engine::LogLevel::Error),
              (std::vector<std::string>{
                  "Please call setup of ToolkitABCohortProvider with a valid getSavedCohortDelegate",
                  "Please call setup of ToolkitABCohortProvider with a valid set saveCohortDelegate"}));
}

}  // namespace
