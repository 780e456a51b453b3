/*
 * Checks when clip events reach their receivers: once at the end of a held clip, once per cycle in
 * a loop, and in time order when one frame spans several. Play puts the animator on the object
 * that carries an AnimationEventLog, which records the function names it is given, so the tests
 * compare whole lists of calls. Events are put in the clip before Play builds the controller.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "tests/engine/animation/AnimationTestSupport.h"

namespace engine {
namespace {

using animation_test::AnimationEventLog;
using animation_test::SingleStateController;
using animation_test::Tick;

class AnimationEventTest : public ::testing::Test {
protected:
    void SetUp() override {
        target = world.CreateGameObject("Target");
        log = target->AddComponent<AnimationEventLog>();
        clip.length = 1;
    }

    Animator* Play() {
        controller = SingleStateController(clip);
        auto* animator = target->AddComponent<Animator>();
        animator->runtimeAnimatorController.Reset(controller.get());
        return animator;
    }

    World world;
    GameObject* target = nullptr;
    AnimationEventLog* log = nullptr;
    AnimationClip clip;
    std::unique_ptr<AnimatorController> controller;
};

TEST_F(AnimationEventTest, AnEndEventOfAClipThatHoldsItsLastFrameCallsOnce) {
    clip.events = {{1, "Ended"}};
    Play();
    // The fourth frame goes from 0.9 s to 1.2 s and crosses the event at 1 s. The two frames after
    // it stay on the last frame and must not call it again.
    for (float frame : {0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f}) world.Tick(frame);
    EXPECT_EQ(log->calls, std::vector<std::string>{"Ended"});
}

TEST_F(AnimationEventTest, LoopingClipsCallTheirEventsOncePerCycle) {
    clip.loop = true;
    clip.events = {{0, "Begin"}, {0.5f, "Half"}};
    Play();
    Tick(world, 10, 0.25f);  // 2.5 s: cycles starting at 0, 1 and 2
    // The last frame ends exactly on the third Half at 2.5 s, and an event at a frame's end
    // belongs to that frame. Begin at time 0 is called in the first cycle too.
    EXPECT_EQ(log->calls, (std::vector<std::string>{"Begin", "Half", "Begin", "Half", "Begin", "Half"}));
}

TEST_F(AnimationEventTest, LongFramesStillPassEveryEventInOrder) {
    clip.loop = true;
    clip.events = {{0.25f, "A"}, {0.75f, "B"}};
    Animator* animator = Play();
    animator->speed = 9;  // one frame of 0.25 s plays 2.25 s of the clip
    // The frame passes 0.25, 0.75, 1.25 and 1.75 s and ends exactly on 2.25 s, which makes five
    // calls.
    world.Tick(0.25f);
    EXPECT_EQ(log->calls, (std::vector<std::string>{"A", "B", "A", "B", "A"}));
}

TEST_F(AnimationEventTest, EveryReceiverOnTheObjectGetsTheEvent) {
    auto* second = target->AddComponent<AnimationEventLog>();
    GameObject* child = world.CreateGameObject("Child", &target->transform());
    auto* onChild = child->AddComponent<AnimationEventLog>();
    clip.events = {{0.1f, "Ended"}};
    Play();
    world.Tick(0.25f);
    EXPECT_EQ(log->calls, std::vector<std::string>{"Ended"});
    EXPECT_EQ(second->calls, std::vector<std::string>{"Ended"});
    EXPECT_TRUE(onChild->calls.empty());  // only the animator's own object
}

TEST_F(AnimationEventTest, AReceiverThatDisablesTheObjectStopsThePass) {
    clip.events = {{0.5f, "DisableNow"}, {0.5f, "After"}, {0.75f, "Later"}};
    Animator* animator = Play();
    // The second frame reaches 0.5 s, where DisableNow switches the object off. After is dropped
    // although it has the same time, and the four further frames leave the inactive animator at
    // 0.5.
    Tick(world, 2, 0.25f);
    EXPECT_FALSE(target->activeSelf());
    Tick(world, 4, 0.25f);
    EXPECT_EQ(log->calls, std::vector<std::string>{"DisableNow"});
    EXPECT_FLOAT_EQ(animator->GetCurrentStateNormalizedTime(), 0.5f);
}

TEST_F(AnimationEventTest, EventsWithoutAReceiverWarnOnce) {
    world.DestroyImmediate(log);
    clip.loop = true;
    clip.events = {{0.5f, "Ended"}};
    LogCapture capture;
    Play();
    // Three seconds pass the event three times, at 0.5, 1.5 and 2.5 s, for a single warning.
    Tick(world, 12, 0.25f);
    EXPECT_EQ(capture.Texts(LogLevel::Warning),
              std::vector<std::string>{"Animator 'Target': event 'Ended' has no receiver"});
}

}  // namespace
}  // namespace engine
