/*
 * Plays single shots of the tongue on small fixed levels and checks what they catch, destroy, pay
 * and change in the game's state. A shot runs from Press through rolling out, turning back and
 * rolling in to idle, and the tests advance it frame by frame, stopping at a condition to look at
 * that moment. Listeners on the core and on the near-miss detector record events in local lists.
 * Level constants double as level indices, and points are multiplied by the index plus one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Time.h"
#include "tests/game/scenario/PlayFixture.h"

namespace scenario {
namespace {

using game::Eatable;
using game::EatableType;

class ShotScenarioTest : public PlayFixture {
protected:
    // An item that no longer exists counts as not caught. An empty list counts as all caught, so
    // tests check the list size where that could mislead.
    static bool AllCatched(const std::vector<engine::Ref<Eatable>>& items) {
        return std::all_of(items.begin(), items.end(), [](const auto& e) { return e && e->Catched; });
    }
    // False for an empty list, so a negative check says something only if the list has items.
    static bool AnyCatched(const std::vector<engine::Ref<Eatable>>& items) {
        return std::any_of(items.begin(), items.end(), [](const auto& e) { return e && e->Catched; });
    }
    // States are members of the tongue, so comparing addresses tells which one is current.
    bool RollingOut() const { return tongue().stateMachine.CurrentState() == &tongue().ROLL_OUT; }
    bool RollingIn() const { return tongue().stateMachine.CurrentState() == &tongue().ROLL_IN; }
    // Readiness has to come first, then the start. The assertion returns only from this helper, so
    // a failure is recorded but the calling test runs on.
    void FireOn() {
        core->SetFireModeReady();
        core->StartFire();
        ASSERT_TRUE(eater().OnFire);
    }
    float FireModeAddLenght() const { return core->coreDef->tongueDef.fireModeAddLenght; }
};

// The slow-down may end one frame's step short of its target. With the fixture's values that step
// is (1 - 0.2) / 60 / 0.5, about 0.027, and this is the tolerance used.
TEST_F(ShotScenarioTest, AHeldShotStaysAtFullReachInSlowMotionUntilTheFingerLifts) {
    Play(kPerfect);
    Press();
    ASSERT_TRUE(FramesUntil([this] { return tongue().Length() >= kReach; }));
    for (int i = 0; i < 120; ++i) {  // two seconds of real time
        Frame();
        ASSERT_TRUE(RollingOut()) << "frame " << i;
        ASSERT_FLOAT_EQ(tongue().Length(), kReach);
        // The tongue's own slow motion wins over the controller's, set just before it.
        ASSERT_FLOAT_EQ(engine::Time::timeScale, core->coreDef->tongueDef.timeScale);
    }
    // The slow-down runs on real time and stops at its last step inside the transition, no snap.
    EXPECT_NEAR(bulletTime->currentSpeed, bulletTime->slowSpeed,
                (1 - bulletTime->slowSpeed) * kFrame / bulletTime->transitionIn + 1e-4f);

    Release();
    // Release already runs a frame, so the turn back and the normal time scale must show at once,
    // without waiting.
    EXPECT_TRUE(RollingIn());
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1);
    EXPECT_TRUE(FramesUntil([this] { return TongueBack(); }));
}

// Outside fire mode lifting the finger turns the tongue back; on fire the shot, once begun, must
// complete its reach.
TEST_F(ShotScenarioTest, ATapInFireModeRollsOutToTheFullFireReachBeforeComingBack) {
    Play(kPerfect);
    FireOn();
    Press();
    Release();
    EXPECT_TRUE(RollingOut());
    // Shows that the finger was lifted long before the full reach, so the length measured below is
    // not due to holding.
    EXPECT_LT(tongue().Length(), 1);
    EXPECT_FLOAT_EQ(tongue().transform().localScale.x, tongue().fireWidth);
    // The tongue is short again when the wait ends, so the peak is sampled in the condition, which
    // is evaluated before every frame.
    float longest = 0;
    ASSERT_TRUE(FramesUntil([&] {
        longest = std::max(longest, tongue().Length());
        return TongueBack();
    }));
    EXPECT_FLOAT_EQ(longest, kReach + FireModeAddLenght());
    // The gauge was spent on the fire and points earned on fire do not refill it: the fire ends
    // with the shot.
    EXPECT_FALSE(eater().OnFire);
    EXPECT_FLOAT_EQ(tongue().transform().localScale.x, 1);
}

// Follows the bad item through two moments: the catch, which stops and recolours the tongue, and
// the later arrival at the mouth, which ends the game.
TEST_F(ShotScenarioTest, ABadItemOutsideFireModeStopsTheShotTurnsTheDieColourAndKillsWhenEaten) {
    Play(kDanger);
    const auto bad = ItemsOfType(1, EatableType::BAD);
    const auto goods = ItemsOfType(1, EatableType::GOOD);
    ASSERT_EQ(bad.size(), 1u);
    ASSERT_EQ(goods.size(), 2u);
    int gameOvers = 0;
    core->onGameOver.AddListener([&] { ++gameOvers; });

    // The finger stays down for the rest of the test, so the turn back can only come from the bad
    // item.
    Press();  // and keep holding
    ASSERT_TRUE(FramesUntil([&] { return bad[0]->Catched; }));
    EXPECT_TRUE(RollingIn());
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1);
    const engine::Color dieColor = tongue().weaponDef->dieColor;
    EXPECT_EQ(tongue().material->color(), dieColor);
    EXPECT_LT(tongue().Length(), bad[0]->transform().position().z);

    // The game is still running while the item travels back; it ends when the item is eaten, not
    // when it is caught.
    ASSERT_TRUE(FramesUntil([this] { return !Started(); }));
    EXPECT_TRUE(bad[0]->Eaten);
    EXPECT_EQ(core->CurrentState(), &core->GS_GAME_OVER);
    EXPECT_EQ(gameOvers, 1);
    EXPECT_FALSE(eater().visualObj->activeSelf());
    // The good items lie behind the bad one, so none of them being caught shows the shot went no
    // further.
    EXPECT_FALSE(AnyCatched(goods));
    EXPECT_EQ(core->Score(), 0);
    // The game is over but the tongue still finishes its way back, and it keeps the die colour to
    // the end.
    ASSERT_TRUE(FramesUntil([this] { return TongueBack(); }));
    EXPECT_EQ(tongue().material->color(), dieColor);
}

TEST_F(ShotScenarioTest, InFireModeABadItemIsDestroyedAndTheShotGoesOn) {
    Play(kDanger);
    const auto bad = ItemsOfType(1, EatableType::BAD);
    const auto goods = ItemsOfType(1, EatableType::GOOD);
    FireOn();

    Press();
    ASSERT_TRUE(FramesUntil([&] { return bad[0]->destroyed; }));
    // Destroyed in passing: the item never sticks to the tongue, so it cannot be carried to the
    // mouth and kill.
    EXPECT_FALSE(bad[0]->Catched);
    EXPECT_TRUE(RollingOut());
    ASSERT_TRUE(FramesUntil([&] { return AllCatched(goods); }));
    // The finger is still down, so even with both good items caught the tongue keeps out until the
    // release.
    EXPECT_TRUE(RollingOut());
    Release();
    ASSERT_TRUE(FramesUntil([this] { return TongueBack(); }));

    EXPECT_TRUE(Started());
    EXPECT_FALSE(bad[0]->Eaten);
    EXPECT_TRUE(goods[0]->Eaten && goods[1]->Eaten);
    // The bad item was destroyed and not eaten, yet nothing remains: only food counts towards the
    // rest.
    EXPECT_EQ(core->RemainingToEat(), 0);
    EXPECT_TRUE(eater().visualObj->activeSelf());
}

// The level index is 2, so the final score is three times the sum of three items and the
// perfect-zone bonus.
TEST_F(ShotScenarioTest, TouchingOneItemOfACatchGroupCatchesTheWholeRowAtOnce) {
    Play(kGroup);
    const auto row = ItemsOfType(1, EatableType::GOOD);
    ASSERT_EQ(row.size(), 3u);
    // Only the middle one lies in the tongue's path.
    const float reachAside = 0.3f + 0.4f;  // half the tongue's width plus an item's radius
    // An item can be touched if its centre is within 0.3 + 0.4 = 0.7 of the axis. Exactly one may
    // be, or the others could have been caught by contact instead of through their group.
    EXPECT_EQ(std::count_if(row.begin(), row.end(),
                            [&](const auto& e) { return std::abs(e->transform().position().x) < reachAside; }),
              1);

    Press();
    ASSERT_TRUE(FramesUntil([&] { return AnyCatched(row); }));
    // Checked with no frame in between: the whole row is caught in the same frame as the touched
    // item.
    EXPECT_TRUE(AllCatched(row));
    Release();
    ASSERT_TRUE(FramesUntil([this] { return TongueBack(); }));
    EXPECT_TRUE(std::all_of(row.begin(), row.end(), [](const auto& e) { return e->Eaten; }));
    // Three items, and the zone was cleared in one shot.
    EXPECT_EQ(core->Score(), (3 + core->coreDef->perfectZoneScore) * (kGroup + 1));
}

TEST_F(ShotScenarioTest, ThreePerfectZonesInOneShotPayThirtyThreeBasePointsAfterTheirPositions) {
    Play(kPerfect);
    std::vector<std::pair<game::Zone*, int>> perfect;
    std::vector<std::pair<int, int>> paid;
    // One list shared by both payment listeners, so it shows their order and also that no
    // near-miss payment slipped in.
    std::vector<std::string> order;
    core->onPerfectZone.AddListener([&](game::Zone* z, int position) { perfect.emplace_back(z, position); });
    core->onPerfectZones.AddListener([&](int points, int count) {
        paid.emplace_back(points, count);
        order.push_back("perfect zones");
    });
    core->onNearMissedScore.AddListener([&](int, int) { order.push_back("near misses"); });

    Shoot();
    ASSERT_TRUE(FramesUntil([this] { return TongueBack(); }));

    // The food starts in zone 1. The second number is the zone's position within this shot,
    // counted from 0, not its index in the level.
    const std::vector<std::pair<game::Zone*, int>> expected = {{&zone(1), 0}, {&zone(2), 1}, {&zone(3), 2}};
    EXPECT_EQ(perfect, expected);
    // Three zones but a single payment, made for the shot as a whole.
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0], std::make_pair(33 * (kPerfect + 1), 3));
    EXPECT_EQ(order, std::vector<std::string>{"perfect zones"});
    EXPECT_EQ(core->CurrentLevelStats().perfectsZoneCount, 3);
    // Six items and 33 bonus points on level index 0 give (6 + 33) * 1 = 39.
    EXPECT_EQ(core->Score(), (6 + 33) * (kPerfect + 1));
}

TEST_F(ShotScenarioTest, AnEmptiedZoneMovesTheCreatureOnAsFarAsTheNextZoneWithFood) {
    Play(kPerfect);
    const auto first = ItemsOfType(1, EatableType::GOOD);
    const auto second = ItemsOfType(2, EatableType::GOOD);
    Press();
    ASSERT_TRUE(FramesUntil([&] { return AllCatched(first); }));
    // Guards the set-up: the release must come after the first zone is emptied and before the
    // second is touched.
    ASSERT_FALSE(AnyCatched(second));
    Release();

    // Both conditions are needed, as the current zone may change while the creature is still
    // jumping.
    ASSERT_TRUE(FramesUntil([&] { return core->CurrentZone() == &zone(1) && eater().Idle(); }));
    // The creature stops in the emptied zone because the one ahead still has food.
    EXPECT_EQ(core->NextZone().get(), &zone(2));
    EXPECT_EQ(core->CurrentZoneIdx(), 1);
    EXPECT_EQ(eater().transform().position(), zone(1).eaterPos->position());
    EXPECT_EQ(eater().currentZone.get(), &zone(1));
    EXPECT_TRUE(Started());
}

TEST_F(ShotScenarioTest, TheLevelEndsOnlyOnceTheCreatureHasLandedInTheLastZone) {
    Play(kPerfect);
    Shoot();
    ASSERT_TRUE(FramesUntil([this] { return TongueBack(); }));
    // Nothing left to eat and no zone ahead, but the creature is still on its way.
    EXPECT_EQ(core->RemainingToEat(), 0);
    EXPECT_FALSE(core->NextZone());
    int jumpingFrames = 0;
    // The frame limit keeps a creature that never lands from hanging the run; the state check
    // below then fails instead.
    while (!eater().Idle() && jumpingFrames < 600) {
        ASSERT_TRUE(Started()) << "ended while jumping, frame " << jumpingFrames;
        Frame();
        ++jumpingFrames;
    }
    // Without at least one jumping frame the loop would have proved nothing about the level
    // staying open.
    EXPECT_GT(jumpingFrames, 0);
    // Gives the controller one more frame to notice the landing and end the level.
    Frame();
    EXPECT_EQ(core->CurrentState(), &core->GS_LEVEL_ENDED);
    EXPECT_TRUE(cam->victory);
    game::Zone& last = *core->CurrentLevel()->zones.back();
    EXPECT_TRUE(last.last);
    EXPECT_EQ(eater().currentZone.get(), &last);
    EXPECT_EQ(eater().transform().position(), last.eaterPos->position());
}

TEST_F(ShotScenarioTest, NearMissesAreReportedOncePerGroupWhenTheTongueTurnsBackAndAreDestroyed) {
    Play(kMisses);
    const auto bad = ItemsOfType(1, EatableType::BAD);
    ASSERT_EQ(bad.size(), 6u);
    std::vector<Eatable*> reported;
    // Starts true and is only ever narrowed, so one report at the wrong moment leaves it false.
    bool reportedRollingIn = true;
    tongue().nearMiss->onNearMissed.AddListener([&](Eatable& e) {
        reported.push_back(&e);
        reportedRollingIn = reportedRollingIn && RollingIn();
    });
    std::vector<std::pair<int, int>> paid;
    core->onNearMissedScore.AddListener([&](int points, int count) { paid.emplace_back(points, count); });

    Press();
    ASSERT_TRUE(FramesUntil([this] { return tongue().Length() >= kReach; }));
    EXPECT_TRUE(reported.empty());
    EXPECT_FALSE(AnyCatched(bad));
    // All six are already noted while the tongue is out, but nothing is reported until it turns
    // back.
    EXPECT_EQ(tongue().nearMiss->nearMissListAll.size(), 6u);
    Release();

    // Six items in two groups give two reports, and both come within the single frame that Release
    // runs.
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_TRUE(reportedRollingIn);
    EXPECT_NE(reported[0]->group, reported[1]->group);
    EXPECT_TRUE(std::all_of(bad.begin(), bad.end(), [](const auto& e) { return e->destroyed && !e->Eaten; }));
    ASSERT_TRUE(FramesUntil([this] { return TongueBack(); }));
    // Two near misses on level index 3 pay 2 * (3 + 1) = 8 points, in one payment.
    EXPECT_EQ(paid, (std::vector<std::pair<int, int>>{{2 * (kMisses + 1), 2}}));
    EXPECT_EQ(core->CurrentLevelStats().nearMissCount, 2);
    EXPECT_TRUE(Started());
    // Gone once their destroy delay has passed.
    EXPECT_TRUE(std::none_of(bad.begin(), bad.end(),
                             [](const auto& e) { return e && e->gameObject().activeInHierarchy(); }));
}

}  // namespace
}  // namespace scenario
