/*
 * Checks how the core definition picks a level definition for an index. Each entry of the main
 * table serves as many consecutive indices as its levelCount, and indices past the table cycle
 * through the end list. The tests build small tables of named levels and compare the name found
 * for an index, with "none" standing for a null result.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/CoreDef.h"

namespace {

using game::CoreDef;
using game::LevelDef;

class CoreDefTest : public ::testing::Test {
protected:
    LevelDef* MakeLevel(const std::string& name, int32_t levelCount) {
        auto def = std::make_unique<LevelDef>();
        def->name = name;
        def->levelCount = levelCount;
        // The list owns the definitions while the tables hold plain addresses. Each definition has
        // its own allocation, so those addresses stay valid when the list grows.
        made.push_back(std::move(def));
        return made.back().get();
    }
    std::string LevelName(int32_t index) const {
        const LevelDef* def = core.GetLevel(index);
        return def ? def->name : "none";
    }

    std::vector<std::unique_ptr<LevelDef>> made;
    CoreDef core;
};

TEST_F(CoreDefTest, DefaultsAreTheConstructorOnes) {
    EXPECT_FLOAT_EQ(core.bulletTimeRation, 0.25f);
    EXPECT_EQ(core.eatScore, 1);
    EXPECT_EQ(core.nearMissScore, 1);
    EXPECT_EQ(core.perfectZoneScore, 10);
    EXPECT_EQ(core.perfectComboInc, 1);
    EXPECT_EQ(core.perfectFinishScore, 10);
    EXPECT_EQ(core.fireMaxScore, 0);
    EXPECT_STREQ(CoreDef::ObstaclesDir, "Assets/Conf/Obstacles");
}

TEST_F(CoreDefTest, GetLevelWalksTheTableThenCyclesTheEndListFromTheLastServedIndex) {
    core.levels = {MakeLevel("A", 5), MakeLevel("B", 10)};
    core.levelsEnd = {MakeLevel("E0", 1), MakeLevel("E1", 1), MakeLevel("E2", 1)};
    const struct {
        int32_t index;
        const char* expected;
    } cases[] = {
        {-1, "A"},  {0, "A"},   {4, "A"},   {5, "B"},   {14, "B"},  // inside the table
        {15, "E1"}, {16, "E2"}, {17, "E0"}, {18, "E1"}, {44, "E0"},  // past it: (index - 14) mod 3
    };
    // A serves 0 to 4 and B serves 5 to 14, so 14 is the last served index. Index 15 gives 1 mod 3
    // and starts at E1, not E0; 17 gives 3 mod 3 and reaches E0. A negative index gets the first
    // entry.
    for (const auto& c : cases) EXPECT_EQ(LevelName(c.index), c.expected) << "index " << c.index;
}

TEST_F(CoreDefTest, EveryLevelPastTheTableUsesASingleEndEntry) {
    core.levels = {MakeLevel("A", 3)};
    core.levelsEnd = {MakeLevel("End", 1)};
    for (int32_t index : {3, 4, 100}) EXPECT_EQ(LevelName(index), "End") << "index " << index;
}

TEST_F(CoreDefTest, AnEntryWithoutLevelsServesNoIndexAndTheLaterOfTwoAtOneStartWins) {
    // Empty and A both start at 0, Gap and B both at 2, and the later one wins each time. The last
    // served index is 3, so index 4 gives 1 mod 2, which is E1.
    core.levels = {MakeLevel("Empty", 0), MakeLevel("A", 2), MakeLevel("Gap", 0), MakeLevel("B", 2)};
    core.levelsEnd = {MakeLevel("E0", 1), MakeLevel("E1", 1)};
    EXPECT_EQ(LevelName(0), "A");
    EXPECT_EQ(LevelName(1), "A");
    EXPECT_EQ(LevelName(2), "B");
    EXPECT_EQ(LevelName(3), "B");
    EXPECT_EQ(LevelName(4), "E1");
}

TEST_F(CoreDefTest, MissingTablesAreReportedWithASafeAnswer) {
    engine::LogCapture capture;
    core.name = "CoreDef";
    EXPECT_EQ(core.GetLevel(0), nullptr);
    EXPECT_TRUE(capture.Contains("CoreDef CoreDef has no levels"));

    core.levels = {MakeLevel("A", 2)};
    EXPECT_EQ(LevelName(7), "A");  // nothing to cycle: the table's last definition goes on
    EXPECT_TRUE(capture.Contains("CoreDef CoreDef has no levelsEnd for level 7"));
}

}  // namespace
