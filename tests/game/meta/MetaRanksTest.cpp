/*
 * Checks how experience turns into ranks and how a rank reaches the game side, the record and the
 * file. AddXp works out the change, books it into the skin's entry, saves, and leaves it in
 * pendingRankChange; ApplyRankChange later announces it, updates the colour and saves again. Tests
 * set the skin's entry through `frog`, swap the rank table through UseRanks, and read the
 * announcements from one shared event list. The last tests feed in stored ranks that the table
 * does not have, and a table with no ranks.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "tests/game/meta/MetaTestSupport.h"

namespace metatest {
namespace {

using game::EaterRank;

constexpr int32_t kMax32 = std::numeric_limits<int32_t>::max();

class MetaRanksTest : public MetaTest {
protected:
    void SetUp() override {
        MetaTest::SetUp();
        // Points to the current skin's entry in the live record, so tests can set experience and
        // ranks directly. Fetching it touches the record for the first time, which is why `saves`
        // is zeroed afterwards.
        frog = progression.GetCurrentSkinData();
        ASSERT_NE(frog, nullptr);
        saves = 0;
        // The three signals write to one list, so a test can check their order as well as their
        // number.
        progression.onRankChange.AddListener([this](int32_t idx) { events.push_back("rank " + std::to_string(idx)); });
        progression.onForcedRankChange.AddListener(
            [this](int32_t idx) { events.push_back("colour " + std::to_string(idx)); });
        progression.onSkinRankUp.AddListener(
            [this](game::ISkinDefinition& skin) { events.push_back("skin " + skin.DefinitionName()); });
    }
    // Rebuilds the table inside the MetaDef that the progression already uses, so the new ranks
    // count from the next call. Pointers to earlier entries become invalid; take addresses in
    // eaterRanks only after this.
    void UseRanks(std::vector<int32_t> thresholds) {
        meta->eaterRanks.clear();
        for (int32_t xpToNext : thresholds) meta->eaterRanks.push_back(EaterRank{xpToNext, 10});
    }

    game::SkinData* frog = nullptr;
    std::vector<std::string> events;
};

TEST_F(MetaRanksTest, ExperienceWalksUpTheRanksOnlyPastEachThreshold) {
    struct Case {
        std::vector<int32_t> ranks;
        int32_t totalXp;
        int32_t gain;
        int32_t newRank;
        int32_t newXp;
    };
    // A rank is left only when the experience is greater than its threshold, which is then
    // subtracted: 90 + 11 = 101 passes 100 and leaves 1. With three ranks, 350 - 100 - 200 leaves
    // 50 at index 2. The sum is capped before the walk, so the last row ends at kMax32 - 100 and
    // not at kMax32 - 95.
    const Case cases[] = {
        {{100, 200}, 90, 10, 0, 100},   // reaching the threshold exactly stays
        {{100, 200}, 90, 11, 1, 1},
        {{100, 200}, 0, 350, 1, 250},   // the last rank keeps what is left
        {{100, 200, 50}, 0, 350, 2, 50},
        {{100}, 90, 1000, 0, 1090},     // no limit at the last rank
        {{100}, kMax32 - 5, 10, 0, kMax32},  // ... but the 32-bit limit
        {{100, 200}, kMax32 - 5, 10, 1, kMax32 - 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.totalXp) + " + " + std::to_string(c.gain));
        UseRanks(c.ranks);
        frog->totalXp = c.totalXp;
        // The row before may have raised the rank, and each row is meant to start from index 0.
        frog->lastRank = 0;
        progression.AddXp(c.gain);
        ASSERT_TRUE(progression.pendingRankChange);
        // No row applies its change, so each AddXp replaces the pending one left by the row
        // before.
        const auto& change = *progression.pendingRankChange;
        EXPECT_EQ(change.prevRankIdx, 0);
        EXPECT_EQ(change.prevXp, c.totalXp);
        EXPECT_EQ(change.prevRankDef, &meta->eaterRanks[0]);
        EXPECT_EQ(change.newRankIdx, c.newRank);
        EXPECT_EQ(change.newRankDef, &meta->eaterRanks[c.newRank]);
        EXPECT_EQ(change.newXp, c.newXp);
        EXPECT_EQ(change.RankUp(), c.newRank != 0);
        EXPECT_EQ(frog->totalXp, c.newXp) << "booked into the entry at once";
        EXPECT_EQ(frog->lastRank, c.newRank);
    }
    // One save for each of the seven AddXp calls, whether or not the rank went up.
    EXPECT_EQ(saves, 7);
}

TEST_F(MetaRanksTest, ALevelEarnsItsCompletionPerfectZonesAndNearMisses) {
    progression.LevelWinXp(2, 5);
    ASSERT_TRUE(progression.pendingRankChange);
    // The sum is 85, and newXp holds all of it, so no threshold was deducted.
    EXPECT_EQ(progression.pendingRankChange->newXp, 50 + 10 * 2 + 3 * 5);
}

TEST_F(MetaRanksTest, AnEndlessLevelEarnsTheLargestExperienceInsteadOfANegativeOne) {
    // With a single rank nothing is subtracted, so the capped gain can be read unchanged from
    // newXp. The plain 32-bit sum of 50 + 10 * kMax32 + 3 * kMax32 would overflow.
    UseRanks({100});
    progression.LevelWinXp(kMax32, kMax32);
    ASSERT_TRUE(progression.pendingRankChange);
    EXPECT_EQ(progression.pendingRankChange->newXp, kMax32);
}

TEST_F(MetaRanksTest, ApplyingAChangeWithoutRankUpStillAnnouncesItAndShowsTheReachedColour) {
    // The rank is already 1 while the colour still shows 0. Gaining 30 on top of 20 brings no
    // rank-up, yet applying the change must still move the colour to 1.
    frog->lastRank = 1;
    frog->forcedRank = 0;
    frog->totalXp = 20;
    progression.AddXp(30);
    // AddXp has already saved once; zeroing here makes the count below belong to ApplyRankChange
    // alone.
    saves = 0;
    progression.ApplyRankChange();
    EXPECT_EQ(frog->totalXp, 50);
    EXPECT_EQ(frog->lastRank, 1);
    EXPECT_EQ(frog->forcedRank, 1);
    // The order is part of the check: rank first, then colour, then skin.
    EXPECT_EQ(events, (std::vector<std::string>{"rank 1", "colour 1", "skin Frog"}));
    ASSERT_EQ(progression.rankCalls.size(), 1u);
    EXPECT_EQ(progression.rankCalls[0].rankIdx, 1);
    EXPECT_EQ(progression.rankCalls[0].rankDef, &meta->eaterRanks[1]);
    EXPECT_EQ(progression.rankCalls[0].visualRankIdx, 1);
    EXPECT_FALSE(progression.pendingRankChange);
    EXPECT_EQ(saves, 1) << "the earned rank reaches the file even if the game is closed now";

    progression.ApplyRankChange();
    EXPECT_EQ(events.size(), 3u) << "nothing pending, nothing happens";
}

TEST_F(MetaRanksTest, TheExperienceOfALevelIsKeptWhenTheGameClosesOnTheLevelEndScreen) {
    UseRanks({100, 200});
    frog->totalXp = 90;
    frog->forcedRank = 0;
    progression.AddXp(30);  // the level ended; the screen has not applied the change yet

    // The next launch reads the file afresh.
    game::SavedDataController* relaunch = world.CreateGameObject("Relaunch")->AddComponent<game::SavedDataController>();
    // A second controller on the same file holds its own record, so it sees only what was written.
    // Of 90 + 30 = 120 experience, 100 went into the rank-up and 20 is left.
    relaunch->dataPath = "save.json";
    const game::SkinData& stored = relaunch->SavedData().skinsData.at(0);
    EXPECT_EQ(stored.id, "Frog");
    EXPECT_EQ(stored.lastRank, 1);
    EXPECT_EQ(stored.totalXp, 20);
    EXPECT_EQ(stored.forcedRank, 0) << "the colour follows once the rank-up was shown";
}

TEST_F(MetaRanksTest, ASingleRankTableIsAtItsMaximumFromTheStart) {
    // The maximum means being at the last index, whatever the experience: index 0 is the last of
    // one rank, but not of two.
    UseRanks({100});
    EXPECT_TRUE(progression.IsRankMax());
    EXPECT_TRUE(progression.IsRankMax(skin("Cat")));
    UseRanks({100, 200});
    EXPECT_FALSE(progression.IsRankMax());
}

TEST_F(MetaRanksTest, DebugNextRankMovesUpAtOnceButKeepsTheColour) {
    frog->totalXp = 30;
    progression.DebugNextRank();
    EXPECT_EQ(frog->lastRank, 1);
    EXPECT_EQ(frog->totalXp, 100);
    EXPECT_EQ(frog->forcedRank, 0);
    // Only the rank is announced, with no colour or skin event, in line with the unchanged
    // forcedRank.
    EXPECT_EQ(events, (std::vector<std::string>{"rank 1"}));
    EXPECT_EQ(progression.GetCurrentRankDef(), &meta->eaterRanks[1]);
    EXPECT_EQ(saves, 1);

    // At the last rank the call changes nothing in the entry but still saves.
    progression.DebugNextRank();
    EXPECT_EQ(frog->lastRank, 1) << "already at the last rank";
    EXPECT_EQ(saves, 2);
}

TEST_F(MetaRanksTest, AStoredRankOutsideTheTableIsBroughtBackIntoItWithOneWarning) {
    struct Case {
        int32_t lastRank;
        int32_t forcedRank;
        int32_t rank;
        int32_t colour;
    };
    // The fixture table ends at index 1, so 6 becomes 1 and a rank of -1 becomes 0. A colour of -1
    // is a valid value meaning that the rank's own colour is shown; other negatives such as -7
    // become 0.
    const Case cases[] = {{6, 6, 1, 1}, {-1, 0, 0, 0}, {kMax32, -1, 1, 1}, {1, 5, 1, 1}, {0, -7, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lastRank) + "/" + std::to_string(c.forcedRank));
        frog->lastRank = c.lastRank;
        frog->forcedRank = c.forcedRank;
        progression.rankCalls.clear();
        log.Clear();
        progression.ApplyRank();
        ASSERT_EQ(progression.rankCalls.size(), 1u);
        EXPECT_EQ(progression.rankCalls[0].rankIdx, c.rank);
        EXPECT_EQ(progression.rankCalls[0].rankDef, &meta->eaterRanks[c.rank]) << "the tongue keeps a reach";
        EXPECT_EQ(progression.rankCalls[0].visualRankIdx, c.colour);
        EXPECT_EQ(progression.GetCurrentRankIdx(), c.rank);
        // Another look at the rank after the repair; it must not add a second warning to the one
        // expected below.
        progression.IsRankMax();
        // The warning names the stored pair and the repaired pair. A colour of -1 is reported as
        // -1, since it was not out of range, even though the colour shown is that of the rank.
        EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
                  std::vector<std::string>{"Skin Frog: stored rank " + std::to_string(c.lastRank) + " (colour " +
                                           std::to_string(c.forcedRank) + ") is outside the rank table; using rank " +
                                           std::to_string(c.rank) + " (colour " +
                                           std::to_string(c.forcedRank == -1 ? -1 : c.colour) + ")"});
    }
}

TEST_F(MetaRanksTest, AStoredRankOutsideTheTableIsRepairedWhenTheRecordLoads) {
    UseSaveFile(R"({"currentSkin":"Frog","skinsData":[{"id":"Frog","unlocked":true,"totalXp":5,)"
                R"("lastRank":6,"forcedRank":6}]})");
    // Loads the prepared text in place of the record made in SetUp. `frog` was looked up before
    // this, so the rest of the test goes through the progression.
    controller->SetSavedData(controller->LoadData());
    log.Clear();
    // The log was cleared after the load, so the single warning counted below comes from these
    // rank lookups. Stored rank 6 is used as 1, the last one, where 5 + 10 simply gives 15.
    EXPECT_EQ(progression.GetCurrentRankDef(), &meta->eaterRanks[1]);
    progression.AddXp(10);
    ASSERT_TRUE(progression.pendingRankChange);
    EXPECT_EQ(progression.pendingRankChange->newXp, 15);
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning).size(), 1u);
}

TEST_F(MetaRanksTest, WithoutARankTableNoExperienceIsCounted) {
    UseRanks({});
    EXPECT_EQ(progression.GetCurrentRankDef(), nullptr);
    progression.AddXp(10);
    // Without a table there is no rank to count towards, so the gain is dropped with a log message
    // and leaves no pending change.
    EXPECT_FALSE(progression.pendingRankChange);
    EXPECT_TRUE(log.Contains("Rank 0 of skin Frog is not in the rank table"));
}

}  // namespace
}  // namespace metatest
