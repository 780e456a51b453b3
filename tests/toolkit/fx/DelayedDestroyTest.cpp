/*
 * These tests check a timer component that removes its object after a delay, counted in game time
 * or real time. An object taken from a pool goes back to it and can be taken again, while an
 * object without a pool is destroyed. Templates live in a world of their own that is never ticked,
 * so only the copies taken into the main world count down. The frame counts assume exact frames of
 * 0.125 s.
 */
#include "toolkit/fx/DelayedDestroy.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "tests/toolkit/fx/FxTestSupport.h"
#include "toolkit/pooling/PooledObject.h"
#include "toolkit/pooling/PoolsManager.h"
#include "tests/support/FrameSteps.h"

namespace {

using fxtest::RunFrames;
using toolkit::DelayedDestroy;


class DelayedDestroyTest : public ::testing::Test {
protected:
    void SetUp() override { toolkit::PoolsManager::Create(world); }
    // The time scale is global, so the slow motion set by one test would otherwise carry over to
    // the next.
    void TearDown() override { engine::Time::timeScale = 1; }

    DelayedDestroy* MakePooledTemplate(float delay, bool unscaled) {
        engine::GameObject* go = templates.CreateGameObject("Puff");
        go->AddComponent<toolkit::PooledObject>();
        auto* timer = go->AddComponent<DelayedDestroy>();
        timer->delay = delay;
        timer->unscaledTime = unscaled;
        return timer;
    }
    DelayedDestroy* Take(DelayedDestroy* prefab) {
        return toolkit::PoolsManager::InstantiatePrefab(prefab, nullptr, {}, engine::Quaternion::identity(), true);
    }

    // Declared before the main world, so it is destroyed after it and the templates outlive their
    // copies.
    engine::World templates{engine::World::Kind::Templates};
    engine::World world;
};

// In slow motion a game-time delay lasts longer in real time; a real-time one does not.
TEST_F(DelayedDestroyTest, TheDelayRunsOnTheChosenClock) {
    struct Case {
        bool unscaled;
        int framesStillThere;
    };
    // At half speed a frame is 0.0625 s of game time, so the 0.5 s delay ends on frame 8 and the
    // object is still there after 7. On the real clock it ends on frame 4, after 3.
    const Case cases[] = {{false, 7}, {true, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unscaled ? "real time" : "game time");
        engine::Time::timeScale = 0.5f;
        DelayedDestroy* played = Take(MakePooledTemplate(0.5f, c.unscaled));
        RunFrames(world, c.framesStillThere, kExactFrame);
        EXPECT_TRUE(played->gameObject().activeSelf());
        world.Tick(kExactFrame);
        EXPECT_FALSE(played->gameObject().activeSelf());
        // The object was given back rather than destroyed, which is why its components can still
        // be read here.
        EXPECT_FALSE(played->GetComponent<toolkit::PooledObject>()->Used());
    }
}

TEST_F(DelayedDestroyTest, AnEffectTakenAgainFromThePoolRunsItsFullDelayAgain) {
    DelayedDestroy* prefab = MakePooledTemplate(0.5f, false);
    DelayedDestroy* first = Take(prefab);
    RunFrames(world, 6, kExactFrame);
    ASSERT_FALSE(first->gameObject().activeSelf());

    DelayedDestroy* again = Take(prefab);
    // The pool hands out the very same object, so a timer that wasn't refilled on reuse would have
    // nothing left to count.
    ASSERT_EQ(again, first);
    EXPECT_FLOAT_EQ(again->remainingDelay, 0.5f);
    RunFrames(world, 3, kExactFrame);
    EXPECT_TRUE(again->gameObject().activeSelf());
    world.Tick(kExactFrame);
    EXPECT_FALSE(again->gameObject().activeSelf());
}

TEST_F(DelayedDestroyTest, AnObjectWithoutAPoolIsDestroyed) {
    engine::GameObject* go = world.CreateGameObject("Loose");
    go->AddComponent<DelayedDestroy>()->delay = 0.25f;
    // The reference turns false once the object is destroyed, where a raw pointer would dangle.
    engine::Ref<engine::GameObject> loose = go;
    world.Tick(kExactFrame);
    EXPECT_TRUE(loose);
    world.Tick(kExactFrame);
    EXPECT_FALSE(loose);
}

}  // namespace
