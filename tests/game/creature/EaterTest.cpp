/*
 * Exercises one creature through scoring, throwing, ranks, jumps between zones, death and price.
 * Scoring moves it up the size states, and InitThrowing then ties its way back down to the number
 * of throws left. Calls such as Score and Throw change the state at once, while the shrinking,
 * held throwing and jumps advance only as frames are run. Expected numbers depend on the fixture's
 * tuning, so a change to those assets means working them out again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "game/target/Throwed.h"
#include "tests/game/creature/EaterScene.h"
#include "toolkit/ab/ABFeaturesController.h"
#include "toolkit/ab/ABFeaturesDef.h"

namespace creaturetest {
namespace {

class EaterTest : public EaterScene {};

// The fixture's states: (scoreToNext, minScale, maxScale) = (3, 1, 1.2), (4, 1.3, 1.6), (5, 1.7, 2).
TEST_F(EaterTest, ScoreMovesUpOneSizeStateAtMostPerCallAndKeepsTheRemainder) {
    struct Case {
        std::vector<int> scores;
        int state;
        int currentScore;
        float scale;
        int stateUps;
    };
    // Traced for {7}: 3 points leave state 0, the other 4 stay as the score of state 1 and fill it
    // completely, 4 / 4, so the scale is that state's maximum, 1.6. The 0 that follows takes those
    // 4 points off and enters state 2 at its minimum, 1.7.
    const std::vector<Case> cases = {
        {{1}, 0, 1, engine::Mathf::Lerp(1, 1.2f, 1.0f / 3), 0},
        {{7}, 1, 4, 1.6f, 1},        // passes two thresholds, moves up one state
        {{7, 0}, 2, 0, 1.7f, 2},     // the remainder moves it up at the next call
        {{3, 4, 5}, 2, 5, 2.0f, 2},  // the last state fills up to its maxScale
        {{3, 4, 5, 6}, 2, 11, 2.0f, 2},  // and keeps adding up without growing further
    };
    for (const Case& c : cases) {
        // Each case starts with a new creature because the score carries over between calls.
        // Assigning it to `eater` also makes BodyScale read the new one.
        eater = NewEater();
        int stateUps = 0;
        eater->onStateUp.AddListener([&] { ++stateUps; });
        for (int score : c.scores) eater->Score(score);
        const std::string label = "case with " + std::to_string(c.scores.size()) + " calls, first " +
                                  std::to_string(c.scores.front());
        EXPECT_EQ(eater->CurrentStateIndex, c.state) << label;
        EXPECT_EQ(eater->currentScore, c.currentScore) << label;
        EXPECT_FLOAT_EQ(BodyScale(), c.scale) << label;
        EXPECT_EQ(stateUps, c.stateUps) << label;
    }
}

TEST_F(EaterTest, ThrowsGrantedInStateTwoShrinkTheCreatureAsTheyRunOut) {
    // Two calls are needed, since one call moves up a single state at most. Scores of exactly 3
    // and 4 leave no remainder, so state 2 is entered at its minimum scale.
    eater->Score(3);
    eater->Score(4);
    ASSERT_EQ(eater->CurrentStateIndex, 2);
    eater->InitThrowing(30);
    std::vector<int> stateAfterThrow;
    for (int i = 0; i < 30; ++i) {
        eater->Throw();
        stateAfterThrow.push_back(eater->CurrentStateIndex);
    }
    // step = 30 / 3 = 10: state 1 from 29 left, state 0 from 19 left on.
    std::vector<int> expected(30, 0);
    // Entry 0 is taken with 29 throws left and entry 9 with 20, so the first ten entries are state
    // 1. The eleventh throw leaves 19 and brings state 0.
    for (int i = 0; i < 10; ++i) expected[static_cast<size_t>(i)] = 1;
    EXPECT_EQ(stateAfterThrow, expected);
    EXPECT_EQ(eater->RemainingToThrow, 0);
}

TEST_F(EaterTest, TheShrinkIsSmoothOverScaleDownDurationAndEndsOnTheTarget) {
    eater->Score(3);
    eater->Score(4);
    const float from = BodyScale();
    eater->InitThrowing(30);
    eater->Throw();  // 29 left: down to state 1
    std::vector<float> scales;
    // Forty frames are about 0.67 s, long enough for the scaling to finish.
    for (int i = 0; i < 40; ++i) {
        Frames(1);
        scales.push_back(BodyScale());
    }
    EXPECT_FLOAT_EQ(from, 1.7f);
    for (size_t i = 1; i < scales.size(); ++i) EXPECT_LE(scales[i], scales[i - 1]) << "frame " << i;
    // After eleven frames the body must still be above its target, which rules out a jump straight
    // to the final size.
    EXPECT_GT(scales[10], 1.3f);
    // Shrinking ends on the minimum scale of state 1, 1.3, and not on the 1.6 it has when full.
    EXPECT_FLOAT_EQ(scales.back(), 1.3f);
}

TEST_F(EaterTest, ThrowsGrantedInStateZeroNeverChangeTheState) {
    eater->InitThrowing(12);
    for (int i = 0; i < 12; ++i) eater->Throw();
    EXPECT_EQ(eater->CurrentStateIndex, 0);
}

TEST_F(EaterTest, HeldThrowsLeaveAtOneIntervalAndResumeAtOnceAfterAPause) {
    constexpr float dt = 0.05f;
    eater->InitThrowing(30);
    int ended = 0;
    eater->onThrowEnd.AddListener([&] { ++ended; });
    eater->StartThrowing();
    Frames(1, dt);
    EXPECT_EQ(eater->RemainingToThrow, 29);  // the first leaves at once
    const float interval = eater->autoThrowDelay;
    EXPECT_FLOAT_EQ(interval, coreDef->throwDuration / 30);
    Frames(20, dt);  // one second
    // About ten throws leave in a second. The tolerance of one allows for the interval not falling
    // exactly on frame ends.
    EXPECT_NEAR(eater->RemainingToThrow, 19, 1);

    eater->StopThrowing();
    const int paused = eater->RemainingToThrow;
    Frames(20, dt);
    EXPECT_EQ(eater->RemainingToThrow, paused);
    eater->StartThrowing();
    Frames(1, dt);
    EXPECT_EQ(eater->RemainingToThrow, paused - 1);
    // The interval is fixed by the number granted, 30. Working it out again from the throws left
    // after the pause would slow the throwing down.
    EXPECT_FLOAT_EQ(eater->autoThrowDelay, interval);

    Frames(100, dt);
    EXPECT_EQ(eater->RemainingToThrow, 0);
    EXPECT_FALSE(eater->isThrowing);
    // StopThrowing must not raise the event: it comes once, when the last throw has left.
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(eater->anim->GetBool("TongueOut"));
    // Every throw flew off along the creature's facing.
    int throws = 0;
    for (game::Throwed* t : world.FindObjectsOfType<game::Throwed>()) {
        ++throws;
        EXPECT_GT(t->transform().position().z, eater->transform().position().z);
    }
    EXPECT_EQ(throws, 30);
}

TEST_F(EaterTest, StartingToThrowWithNoThrowsLeftOnlyPutsTheTongueOut) {
    eater->InitThrowing(0);
    eater->StartThrowing();
    Frames(1);
    EXPECT_FALSE(eater->isThrowing);
    EXPECT_TRUE(eater->anim->GetBool("TongueOut"));
}

TEST_F(EaterTest, TheRankEffectPlaysOnlyWhenTheRankChangesAfterAFirstOne) {
    // The second number is the tongue length that is read back from rankDef below.
    const game::EaterRank rank{100, 10};
    eater->SetRank(0, rank, 0);
    EXPECT_EQ(Played("Sparkle"), 0);
    eater->SetRank(0, rank, 0);
    EXPECT_EQ(Played("Sparkle"), 0);
    // Both the first and the last argument go from 0 to 1 here, so this call does not tell which
    // of them sets off the effect.
    eater->SetRank(1, rank, 1);
    EXPECT_EQ(Played("Sparkle"), 1);
    EXPECT_FLOAT_EQ(eater->rankDef.maxTongueLenght, 10);
    auto* body = eater->visualObj->GetComponent<engine::Renderer>();
    EXPECT_EQ(body->sharedMaterial.get(), eater->ranks[1].material.get());
}

TEST_F(EaterTest, AnUnknownColourVariantIsReportedAndChangesNothing) {
    // Gives the body a known material first, so that the check at the end can show the refused
    // call left it in place.
    eater->SetVisualRank(0);
    engine::LogCapture capture;
    eater->SetVisualRank(7);
    EXPECT_TRUE(capture.Contains("Eater Gobbler has no colour variant 7")) << capture.Texts().front();
    EXPECT_EQ(eater->visualObj->GetComponent<engine::Renderer>()->sharedMaterial.get(),
              eater->ranks[0].material.get());
}

TEST_F(EaterTest, TwoJumpsInARowLandInBothZonesOneAfterTheOther) {
    game::Zone* a = MakeZone("A", 6);
    game::Zone* b = MakeZone("B", 12);
    heard.clear();
    eater->endJumpFx = db.Load<toolkit::FX>("fx/Sparkle");
    eater->JumpTo(*a);
    // No frame has run yet, so the second jump is asked for while the first is still pending. It
    // must queue up behind the first and not replace it.
    eater->JumpTo(*b);
    EXPECT_FALSE(eater->Idle());
    bool passedOverA = false;
    // The limit of 120 frames, two seconds, turns a jump that never ends into a failed check
    // instead of an endless loop.
    for (int i = 0; i < 120 && !eater->Idle(); ++i) {
        Frames(1);
        passedOverA = passedOverA || eater->currentZone.get() == a;
    }
    EXPECT_TRUE(eater->Idle());
    EXPECT_TRUE(passedOverA);
    // A zone becomes past when the creature leaves it for the next, so A is heard twice and B, the
    // last, only once.
    EXPECT_EQ(heard, (std::vector<std::string>{"Start:past", "A:current", "A:past", "B:current"}));
    EXPECT_EQ(Played("Sparkle"), 2);
    EXPECT_EQ(eater->transform().position(), b->eaterPos->position());
}

TEST_F(EaterTest, SkippedZonesArePassedWithoutLanding) {
    game::Zone* bridge = MakeZone("Bridge", 6);
    bridge->skipJump = true;
    game::Zone* far = MakeZone("Far", 12);
    heard.clear();
    eater->JumpTo(*bridge);
    EXPECT_TRUE(eater->Idle());  // nothing to land in yet
    eater->JumpTo(*far);
    for (int i = 0; i < 120 && !eater->Idle(); ++i) Frames(1);
    // The bridge is in neither entry: it becomes neither current nor past, and the start zone is
    // left only once, for the far zone.
    EXPECT_EQ(heard, (std::vector<std::string>{"Start:past", "Far:current"}));
    EXPECT_EQ(eater->currentZone.get(), far);
}

TEST_F(EaterTest, DeathHidesTheBody) {
    eater->Die();
    EXPECT_FALSE(eater->visualObj->activeSelf());
    // Only visualObj is switched off. The creature's own object stays active, so code holding on
    // to it can still work with it.
    EXPECT_TRUE(eater->gameObject().activeSelf());
}

TEST_F(EaterTest, ThePriceFollowsTheAlternativeSkinCostsFeature) {
    toolkit::ABFeaturesDef features;
    features.features = {{"AltSkinsCost", false, {}}};
    engine::GameObject* ab = world.CreateGameObject("AB");
    ab->SetActive(false);
    auto* controller = ab->AddComponent<toolkit::ABFeaturesController>();
    controller->def = &features;
    ab->SetActive(true);
    EXPECT_EQ(eater->GetPurchaseCost(), 500);
    features.features[0].defaultOn = true;
    // The controller remembers its answers, so the changed default would not be seen without this
    // call.
    controller->ClearCache();
    EXPECT_EQ(eater->GetPurchaseCost(), 300);
}

}  // namespace
}  // namespace creaturetest
