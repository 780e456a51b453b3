/*
 * Loads animation fixtures through the asset database and checks the problems it records. Broken
 * controllers and clips still load; each problem is listed with its file, its place inside the
 * JSON and a reason, and the lists are compared whole, so their order matters too. The controller
 * test then runs the damaged asset in a world to show that it can still be played. The shared
 * fixture points the database at the test data and clears it before and after each test.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "tests/engine/animation/AnimationTestSupport.h"

namespace engine {
namespace {

using animation_test::Tick;
using AnimationAssetValidationTest = animation_test::AnimationAssetsTest;

TEST_F(AnimationAssetValidationTest, BrokenControllersAreReportedWithTheirFile) {
    LogCapture log;
    auto* controller = db.Load<AnimatorController>("broken/Controller");
    ASSERT_NE(controller, nullptr);  // still usable: the broken parts are left out when it runs
    // A repeated state name is reported at the later entry, states[1], and the first keeps the
    // name.
    EXPECT_EQ(db.errors(), (std::vector<std::string>{
                               "animation/broken/Controller.json: parameters[2].name: \"Go\" is used twice",
                               "animation/broken/Controller.json: parameters[3].type: expected 0 (Float), 1 (Int), "
                               "2 (Bool) or 3 (Trigger)",
                               "animation/broken/Controller.json: states[1].name: \"Idle\" is used twice",
                               "animation/broken/Controller.json: defaultState: no state \"Missing\"",
                               "animation/broken/Controller.json: states[0].transitions[0].destination: no state "
                               "\"Nowhere\"",
                               "animation/broken/Controller.json: states[0].transitions[1].conditions[0].parameter: "
                               "no parameter \"Gone\"",
                               "animation/broken/Controller.json: states[0].transitions[1].conditions[1].mode: does "
                               "not suit the Trigger \"Go\"",
                               "animation/broken/Controller.json: anyStateTransitions[0].conditions: an any-state "
                               "transition needs a condition",
                           }));
    // The named default state does not exist, so the index falls back to the first state.
    EXPECT_EQ(controller->DefaultStateIndex(), 0);

    World world;
    auto* animator = world.CreateGameObject("Broken")->AddComponent<Animator>();
    animator->runtimeAnimatorController.Reset(controller);
    // Setting Go gives the damaged transitions a chance to fire. After three frames the animator
    // must still be in Idle.
    animator->SetTrigger("Go");
    Tick(world, 3, 0.1f);
    EXPECT_TRUE(animator->IsInState("Idle"));
}

TEST_F(AnimationAssetValidationTest, BrokenClipsAreReportedWithTheirFile) {
    LogCapture log;
    ASSERT_NE(db.Load<AnimationClip>("broken/Clip"), nullptr);
    // The first two tracks name properties that can't be animated, one without a component and one
    // on Nothing; the third has an empty curve. Of the events, one lies outside the clip and the
    // other names no function.
    EXPECT_EQ(db.errors(), (std::vector<std::string>{
                               "animation/broken/Clip.json: tracks[0]: no animatable property \"localPosition.w\"",
                               "animation/broken/Clip.json: tracks[1]: no animatable property \"glow\" on Nothing",
                               "animation/broken/Clip.json: tracks[2].curve: no keys",
                               "animation/broken/Clip.json: events[0].time: outside the clip",
                               "animation/broken/Clip.json: events[1].function: empty",
                           }));
}

TEST_F(AnimationAssetValidationTest, AClipWithoutALengthEndsAtItsLastKeyOrEvent) {
    auto* swing = db.Load<AnimationClip>("clips/Swing");
    ASSERT_NE(swing, nullptr);
    // The length is checked straight after loading, so it has to be known before any animator
    // plays the clip.
    EXPECT_EQ(swing->length, 1);
    EXPECT_TRUE(db.errors().empty());
}

}  // namespace
}  // namespace engine
