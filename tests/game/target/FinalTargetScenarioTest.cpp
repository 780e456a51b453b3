/*
 * Plays whole final-target sequences, from the run up to the target until the target breaks and,
 * in all but one test, on to the end of the level. Touches are the input: Press and Release drive
 * the creature, while FramesUntil steps the world until a condition holds. The results are read
 * from the target's counters and from two records of the fixture, throwTimes for when throws left
 * and events for what was announced, in order. PlayUpToTheTarget has to come first, since the
 * target and the throws belong to the final zone it brings into play.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "game/creature/Eatable.h"
#include "game/target/CurrencySpawner.h"
#include "game/target/ThowTargetTree.h"
#include "tests/game/target/FinalTargetPlay.h"

namespace targettest {
namespace {

using Events = std::vector<std::string>;

using FinalTargetScenarioTest = FinalTargetPlay;

TEST_F(FinalTargetScenarioTest, AHeldFingerLandsEveryThrowAndTheBrokenChestPaysBeforeTheLevelEnds) {
    PlayUpToTheTarget("play/pools/Chest");
    EXPECT_EQ(target()->MaxHitCount, 4);
    EXPECT_EQ(eater().RemainingToThrow, 4);

    // Both listeners store the engine clock at the moment their event fires, so the gap between
    // the last throw and the break can be measured below.
    float throwEnd = -1;
    eater().onThrowEnd.AddListener([&throwEnd] { throwEnd = engine::Time::time; });
    float breakTime = -1;
    target()->onBreak.AddListener([&breakTime] { breakTime = engine::Time::time; });
    // Read after the run-up, so whatever was scored on the way drops out of the difference checked
    // below.
    const int32_t scoreBefore = core->Score();
    Press();
    ASSERT_TRUE(FramesUntil([this] { return target()->Broken; }));
    EXPECT_EQ(target()->HitCount, 4);
    EXPECT_EQ(throwTimes.size(), 4u);
    // The chest breaks when its end animation (0.5 s) has played, not when the last throw leaves.
    EXPECT_GE(breakTime - throwEnd, 0.5f - kFrame);
    // The whole list is compared: at the break the perfect finish has been announced and no coin
    // has arrived yet.
    EXPECT_EQ(events, (Events{"perfect finish 10 x1"}));
    EXPECT_EQ(core->Score() - scoreBefore, 10);

    Release();
    ASSERT_TRUE(FramesUntil([this] { return LevelEnded(); }));
    // Four hits give four coins, and the level ends only after the last of them.
    EXPECT_EQ(events, (Events{"perfect finish 10 x1", "coin", "coin", "coin", "coin", "level ended"}));
    EXPECT_EQ(core->CurrentZone().get(), &finalZone());
    EXPECT_FALSE(core->NextZone());
}

TEST_F(FinalTargetScenarioTest, LiftingTheFingerPausesTheThrowsAndTheNextTouchThrowsAtOnce) {
    PlayUpToTheTarget("play/pools/Chest");
    Press();
    const float firstTouch = engine::Time::time;
    Frames(41);  // 0.7 s: the second throw has left, the third is not due yet
    Release();
    // By now 89 frames, about 1.48 s, have passed since the first touch. Throws that kept their
    // 0.5 s interval would have sent a third at 1.0 s, so a count of two shows the pause.
    Frames(48);  // 0.8 s with the finger up
    ASSERT_EQ(throwTimes.size(), 2u);
    Press();
    const float secondTouch = engine::Time::time;
    ASSERT_TRUE(FramesUntil([this] { return throwTimes.size() == 4; }));

    // The second touch restarts the interval: the third throw leaves with it and the fourth 0.5 s
    // later, not on the beat of the first touch.
    const std::vector<float> expected = {firstTouch, firstTouch + 0.5f, secondTouch, secondTouch + 0.5f};
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(throwTimes[i], expected[i], kFrame + 1e-4f) << "throw " << i;
    EXPECT_FLOAT_EQ(throwTimes[2], secondTouch);  // at once, in the frame of the touch
    ASSERT_TRUE(FramesUntil([this] { return target()->Broken; }));
    EXPECT_EQ(target()->HitCount, 4);
}

TEST_F(FinalTargetScenarioTest, AFinalWallStopsThrowsUntilOneFireThrowSmashesItsGroup) {
    PlayUpToTheTarget("play/pools/Walled");
    // Refs of our own outlast changes to the zone's list. A smashed piece may be gone by the time
    // it is checked, and its Ref then tests false.
    std::vector<engine::Ref<game::Eatable>> wall;
    for (const auto& e : finalZone().eatables) wall.emplace_back(e.get());
    ASSERT_EQ(wall.size(), 3u);
    for (const auto& piece : wall) ASSERT_EQ(piece->Type, game::EatableType::FINAL_WALL);

    Press();  // an ordinary throw: lost on the wall
    Release();
    // 40 frames are about 0.67 s, longer than the 0.5 s between throws, so the count of one also
    // shows that a lifted finger sends no second throw.
    Frames(40);
    EXPECT_EQ(throwTimes.size(), 1u);
    EXPECT_EQ(target()->HitCount, 0);
    for (const auto& piece : wall) EXPECT_TRUE(piece && !piece->destroyed);

    core->SetFireModeReady();
    core->StartFire();
    ASSERT_TRUE(eater().OnFire);
    Press();  // the fire throw smashes the three connected pieces and flies on to the chest
    ASSERT_TRUE(FramesUntil([this] { return target()->HitCount == 1; }, 40));
    EXPECT_EQ(throwTimes.size(), 2u);
    // The fire mode is used up by a single throw: the creature is already out of it when that
    // throw reaches the chest.
    EXPECT_FALSE(eater().OnFire);
    for (const auto& piece : wall) EXPECT_TRUE(!piece || piece->destroyed);

    ASSERT_TRUE(FramesUntil([this] { return target()->Broken; }));
    // The throw lost on the wall is not made up for, so the chest breaks after three hits.
    EXPECT_EQ(target()->HitCount, 3);
    Release();
    ASSERT_TRUE(FramesUntil([this] { return LevelEnded(); }));
    // One throw lost: no perfect finish, one coin per hit.
    EXPECT_EQ(events, (Events{"coin", "coin", "coin", "level ended"}));
}

TEST_F(FinalTargetScenarioTest, TheTreeGrowsWithTheHitsBlossomsAndSpillsItsCoinsFromTheFlowers) {
    PlayUpToTheTarget("play/pools/Tree");
    auto* tree = dynamic_cast<game::ThowTargetTree*>(target());
    ASSERT_NE(tree, nullptr);
    // A fixed seed, set before the first hit, makes the drawn spots and flowers the same on each
    // run.
    tree->rand = engine::Prng(7);
    game::CurrencySpawner& spawner = *finalZone().currencySpawner;

    std::vector<engine::Vector3> coinStarts;
    std::vector<engine::Ref<game::Eatable>> seen;
    // Notes the position of a coin the first time it is seen and skips it afterwards, so
    // coinStarts holds starting points and not places along the flight.
    auto watchCoins = [&] {
        for (game::Eatable* coin : spawner.gameObject().GetComponentsInChildren<game::Eatable>()) {
            if (std::find(seen.begin(), seen.end(), coin) != seen.end()) continue;
            seen.emplace_back(coin);
            coinStarts.push_back(coin->transform().position());
        }
    };
    Press();
    ASSERT_TRUE(FramesUntil([this] { return target()->Broken; }));
    EXPECT_EQ(tree->HitCount, 4);
    EXPECT_NEAR(tree->scaledObj->transform().localScale.x, 2, 1e-5f);
    ASSERT_GE(tree->Flowers.size(), 2u);
    std::vector<engine::Vector3> flowers;
    for (const auto& flower : tree->Flowers) flowers.push_back(flower->transform().position());

    Release();
    // The condition also does the watching: it looks for new coins each time it is asked whether
    // the level has ended.
    ASSERT_TRUE(FramesUntil([&] {
        watchCoins();
        return LevelEnded();
    }));
    ASSERT_EQ(coinStarts.size(), 4u);
    // The match is exact, so a coin has to be seen before it has moved. Several coins may start
    // from the same flower.
    for (const engine::Vector3& start : coinStarts) {
        EXPECT_NE(std::find(flowers.begin(), flowers.end(), start), flowers.end());
    }
    EXPECT_EQ(events, (Events{"perfect finish 10 x1", "coin", "coin", "coin", "coin", "level ended"}));
}

}  // namespace
}  // namespace targettest
