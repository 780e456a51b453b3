/*
 * Checks a throw target by itself: it counts the throws that reach it, sends them back to their
 * pool, breaks when its end animation is over and starts afresh when taken from the pool again.
 * The throws really fly, so the tests step frames until they arrive. Init comes first, then hits,
 * then StartEnd, and onBreak fires once the animation has played.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "game/target/ThrowTarget.h"
#include "tests/game/target/TargetScene.h"

namespace targettest {
namespace {

class ThrowTargetTest : public TargetScene {
protected:
    // The chest 5 units ahead: a throw reaches it 22 or 23 frames after it leaves.
    game::ThrowTarget* PooledChest() { return TakeInPooledSpot<game::ThrowTarget>("prefabs/Chest", {0, 0, 5}); }
};

TEST_F(ThrowTargetTest, EveryThrowThatReachesItCountsOnceAndGoesBackToItsPool) {
    game::ThrowTarget* chest = Place<game::ThrowTarget>("prefabs/Chest", {0, 0, 5});
    chest->Init(3);
    engine::ParticleSystem* sparks = chest->hitSystems.at(0).get();
    // Something else flying through is no throw.
    engine::GameObject* bird = world.CreateGameObject("Bird", &level->transform());
    bird->transform().localPosition = {0, 0, 2};
    bird->AddComponent<engine::SphereCollider>()->isTrigger = true;
    auto* wings = bird->AddComponent<engine::Rigidbody>();
    wings->useGravity = false;
    // From z = 2 at 10 units per second the bird gets to the chest in about 0.3 s, well within the
    // 60 frames of this test.
    wings->SetVelocity({0, 0, 10});

    engine::LogCapture log;
    engine::Transform& spawner = Spawner();
    std::vector<game::Throwed*> throws;
    for (int i = 0; i < 3; ++i) {
        throws.push_back(Throw(spawner));
        Frames(10);
    }
    // The last throw left at frame 20 and lands at about frame 43; these frames run on to 60.
    Frames(30);

    EXPECT_EQ(chest->HitCount, 3);
    EXPECT_EQ(chest->MaxHitCount, 3);
    // One burst for each throw; a burst for the bird would show up here as a fourth.
    EXPECT_EQ(sparks->particleCount(), 3 * chest->hitEmitCount);
    for (game::Throwed* thrown : throws) EXPECT_FALSE(InPlay(*thrown));
    EXPECT_EQ(pools->pools.begin()->second.usedObjets.size(), 0u);
    EXPECT_TRUE(log.Contains("Vibrate SMALL"));
    EXPECT_FALSE(chest->Broken);
}

TEST_F(ThrowTargetTest, TheEndAnimationBreaksItOnceAndHitsBeforeTheBreakStillCount) {
    game::ThrowTarget* chest = PooledChest();
    chest->Init(2);
    int breaks = 0;
    int hitsAtBreak = -1;
    chest->onBreak.AddListener([&] {
        ++breaks;
        // Read inside the listener, so this is the count at the very moment of the break.
        hitsAtBreak = chest->HitCount;
    });
    engine::Transform& spawner = Spawner();
    Throw(spawner);
    Frames(30);
    ASSERT_EQ(chest->HitCount, 1);

    engine::LogCapture log;
    chest->StartEnd();
    Throw(spawner);  // lands while the end animation (0.5 s) plays
    // The throw lands at frame 22 or 23 and the animation ends at about frame 30, so frame 25 lies
    // after the hit and before the break.
    Frames(25);
    EXPECT_EQ(chest->HitCount, 2);
    EXPECT_FALSE(chest->Broken);
    EXPECT_EQ(breaks, 0);

    Frames(10);
    EXPECT_TRUE(chest->Broken);
    EXPECT_EQ(breaks, 1);
    EXPECT_EQ(hitsAtBreak, 2);
    EXPECT_TRUE(log.Contains("Vibrate MEDIUM"));
    Frames(60);
    chest->Ended();  // as a looping end clip would
    EXPECT_EQ(breaks, 1);
}

TEST_F(ThrowTargetTest, AChestTakenAgainFromThePoolStartsWhole) {
    game::ThrowTarget* chest = PooledChest();
    chest->Init(1);
    int breaks = 0;
    chest->onBreak.AddListener([&breaks] { ++breaks; });
    Throw(Spawner());
    Frames(30);
    chest->StartEnd();
    Frames(40);
    ASSERT_TRUE(chest->Broken);
    ASSERT_EQ(breaks, 1);

    ReleaseSpotOf(*chest);
    game::ThrowTarget* again = PooledChest();
    // Everything below means something only if the pool hands back the same chest.
    ASSERT_EQ(again, chest);
    EXPECT_FALSE(again->Broken);
    EXPECT_EQ(again->HitCount, 0);
    EXPECT_EQ(again->MaxHitCount, 0);
    Frames(1);
    EXPECT_TRUE(again->anim->IsInState("Idle"));
    again->Ended();
    EXPECT_EQ(breaks, 1);  // the earlier level's listener is gone
}

}  // namespace
}  // namespace targettest
