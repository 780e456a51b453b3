/*
 * Drives the rank panel through gains of experience and checks its two gauges, thumbs, rank number
 * and markers as time passes. A test first writes the starting experience and rank into the skin
 * data; Gain then books the experience with the app and opens the panel on the change left
 * pending. Run moves the clock past the two delays that SetUp fixes at 0.5 s and 1 s. The panel
 * and the app share the pending change, and either may be the one to apply it.
 */
#include <gtest/gtest.h>

#include "game/ui/endscreens/UIEaterRank.h"
#include "tests/game/ui/endscreens/EndScreensTestSupport.h"

namespace endscreenstest {
namespace {

// The panel from its prefab; the fixture's ranks need 100, 200 and 300 experience, with a longer
// tongue only from the first rank to the second.
class UIEaterRankTest : public EndScreensTest {
protected:
    void SetUp() override {
        EndScreensTest::SetUp();
        panel = Screen<game::UIEaterRank>("prefabs/ui/RankUp");
        ASSERT_NE(panel, nullptr);
        panel->gameObject().SetActive(true);
        panel->xpDelay = 0.5f;
        panel->applyRankUpDelay = 1.0f;
    }
    game::SkinData& Frog() { return app->GetSkinData(*frog); }
    // AddXp has to come first: it leaves the pending change that InitForRankup animates.
    void Gain(int32_t xp) {
        app->AddXp(xp);
        panel->InitForRankup();
    }
    float AfterFill() const { return panel->xpAfter->CurrentValue(); }
    engine::Texture* Thumb() const { return panel->rankThumb->sprite.get(); }
    bool NextThumbShown() const { return panel->rankNextThumb->gameObject().activeSelf(); }

    game::UIEaterRank* panel = nullptr;
};

TEST_F(UIEaterRankTest, ExperienceWithoutARankUpMovesOnlyTheAfterGauge) {
    // 20 of 100 fills 0.2. The gain makes 70, so only the after gauge moves on, to 0.7.
    Frog().totalXp = 20;
    Gain(50);
    EXPECT_FLOAT_EQ(panel->xpBefore->CurrentValue(), 0.2f);
    EXPECT_FLOAT_EQ(AfterFill(), 0.2f);
    EXPECT_EQ(TextOf(panel->rankNum), "RANK 1");
    Run(0.1f, 40);
    EXPECT_FLOAT_EQ(AfterFill(), 0.7f);
    EXPECT_FLOAT_EQ(panel->xpBefore->CurrentValue(), 0.2f);
    EXPECT_EQ(TextOf(panel->rankNum), "RANK 1");
    EXPECT_FALSE(panel->lenghtUp->activeSelf());
    EXPECT_TRUE(app->pendingRankChange);  // left for the level-end screen's continue
}

TEST_F(UIEaterRankTest, ARankUpFillsTheOldRankThenWrapsIntoTheNewOne) {
    Frog().totalXp = 80;
    Gain(50);  // 130: rank 2 with 30 of 200
    EXPECT_EQ(Thumb(), thumbs[0].get());
    Run(0.1f, 10);  // past the experience delay, before the rank-up
    // Until the rank-up, the gauge aims at the end of the old rank: level 0, completely full.
    EXPECT_EQ(panel->xpAfter->targetLevel, 0);
    EXPECT_FLOAT_EQ(panel->xpAfter->targetValue, 1.0f);
    EXPECT_EQ(TextOf(panel->rankNum), "RANK 1");
    Run(0.1f, 40);
    // Level 1 stands for one full wrap of the gauge; the 30 left over fill 30 / 200 = 0.15 of the
    // new rank.
    EXPECT_EQ(panel->xpAfter->currentLevel, 1);
    EXPECT_FLOAT_EQ(AfterFill(), 0.15f);
    EXPECT_FLOAT_EQ(panel->xpBefore->CurrentValue(), 0.0f);
    EXPECT_EQ(TextOf(panel->rankNum), "RANK 2");
    EXPECT_TRUE(panel->lenghtUp->activeSelf());
    EXPECT_FALSE(app->pendingRankChange);
    EXPECT_EQ(Frog().lastRank, 1);
    EXPECT_EQ(Thumb(), thumbs[1].get());
    EXPECT_EQ(panel->rankNextThumb->sprite.get(), thumbs[2].get());
}

TEST_F(UIEaterRankTest, TheTongueMarkerShowsOnlyWhenTheReachChanges) {
    Frog().lastRank = 1;
    Frog().totalXp = 190;
    // 190 + 50 = 240 passes the 200 that rank 2 needs. Both ranks have a reach of 12.5, so the
    // marker stays off.
    Gain(50);  // rank 3, same reach as rank 2
    Run(0.1f, 40);
    EXPECT_EQ(Frog().lastRank, 2);
    EXPECT_FALSE(panel->lenghtUp->activeSelf());
}

TEST_F(UIEaterRankTest, TheLastRankHidesTheNextThumbAndShowsTheMaxMarker) {
    Frog().lastRank = 2;
    // 150 of the 300 for the last rank fills half of the gauge.
    Frog().totalXp = 150;
    panel->InitForSkinSelection(*frog);
    EXPECT_EQ(Thumb(), thumbs[2].get());
    EXPECT_FALSE(NextThumbShown());
    EXPECT_TRUE(panel->rankMax->activeSelf());
    EXPECT_FALSE(panel->rankNum->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(panel->xpBefore->CurrentValue(), 0.5f);
    EXPECT_FALSE(panel->xpAfter->gameObject().activeSelf());

    // The same panel opens again at the first rank, so what the last rank hid must be switched
    // back on.
    Frog().lastRank = 0;
    panel->InitForSkinSelection(*frog);
    EXPECT_TRUE(NextThumbShown());
    EXPECT_FALSE(panel->rankMax->activeSelf());
    EXPECT_TRUE(panel->rankNum->gameObject().activeSelf());
}

TEST_F(UIEaterRankTest, AChangeAppliedMeanwhileEndsTheAnimation) {
    Frog().totalXp = 80;
    Gain(50);
    Run(0.1f, 10);
    app->ApplyRankChange();  // the player pressed continue
    EXPECT_EQ(Frog().lastRank, 1);
    // Time runs well past the rank-up delay, yet the panel must drop that step because the change
    // is no longer pending: the text and the gauge's target stay on the old rank.
    Run(0.1f, 40);
    EXPECT_EQ(TextOf(panel->rankNum), "RANK 1");
    EXPECT_EQ(panel->xpAfter->targetLevel, 0);
}

TEST_F(UIEaterRankTest, NothingPendingShowsTheSkinStillAndQuietly) {
    // Written straight into the data without AddXp, so no change is pending.
    Frog().totalXp = 50;
    panel->InitForRankup();
    EXPECT_TRUE(log.Texts(engine::LogLevel::Warning).empty());
    EXPECT_FLOAT_EQ(panel->xpBefore->CurrentValue(), 0.5f);
    EXPECT_FALSE(panel->xpAfter->gameObject().activeSelf());
}

}  // namespace
}  // namespace endscreenstest
