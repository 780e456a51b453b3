/*
 * These tests drive a state machine by hand and compare the trace its states write with the
 * expected order of enter, update and leave actions. Ticking the world only advances the engine
 * clock; the machine moves on through SetState and Update, which the tests call themselves. Two
 * things are pinned down: the order of actions around a switch, including one made from inside an
 * action, and when a timed hand-over to the next state happens.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "toolkit/fsm/FiniteStateMachine.h"

using namespace toolkit;

namespace {

// The state passes itself as the template argument, so StateBase can deal in TestState and the
// tests can compare states by address.
struct TestState : StateBase<TestState> {
    std::string label;
};

class FiniteStateMachineTest : public ::testing::Test {
protected:
    // Each state writes its actions into the trace, tagged with its label.
    void Traced(TestState& state, const std::string& label) {
        state.label = label;
        // The label is copied into each lambda, while the trace is reached through the fixture. A
        // test may replace an action after this call, as the nested-switch tests do.
        state.startAction = [this, label] { trace.push_back(label + ".enter"); };
        state.updateAction = [this, label] { trace.push_back(label + ".update"); };
        state.leaveAction = [this, label] { trace.push_back(label + ".leave"); };
    }

    engine::World world;
    FiniteStateMachine<TestState> machine;
    TestState a, b, c;
    std::vector<std::string> trace;
};

TEST_F(FiniteStateMachineTest, HasNoStateUntilTheFirstSetStateAndIgnoresNone) {
    Traced(a, "a");
    // Updating before any state is set must do nothing rather than touch a null state.
    machine.Update();
    EXPECT_EQ(machine.CurrentState(), nullptr);

    machine.SetState(&a);
    // Null is ignored, so `a` stays current and no leave action is traced.
    machine.SetState(nullptr);
    EXPECT_EQ(machine.CurrentState(), &a);
    EXPECT_EQ(trace, (std::vector<std::string>{"a.enter"}));
}

TEST_F(FiniteStateMachineTest, SwitchingLeavesTheOldStateBeforeEnteringTheNewOne) {
    Traced(a, "a");
    Traced(b, "b");
    machine.SetState(&a);
    machine.Update();
    machine.SetState(&b);
    EXPECT_EQ(trace, (std::vector<std::string>{"a.enter", "a.update", "a.leave", "b.enter"}));
}

TEST_F(FiniteStateMachineTest, StatesWithoutActionsAreSilent) {
    machine.SetState(&a);
    machine.Update();
    machine.SetState(&b);
    EXPECT_EQ(machine.CurrentState(), &b);
}

TEST_F(FiniteStateMachineTest, SettingTheCurrentStateReentersItAndRestartsItsClock) {
    Traced(a, "a");
    machine.SetState(&a);
    world.Tick(0.25f);
    EXPECT_FLOAT_EQ(machine.GetCurrentStateDuration(), 0.25f);

    // Setting the current state again counts as a full switch: it leaves, enters, and takes its
    // start time from the clock, here 0.25, so the duration falls back to 0.
    machine.SetState(&a);
    EXPECT_EQ(trace, (std::vector<std::string>{"a.enter", "a.leave", "a.enter"}));
    EXPECT_FLOAT_EQ(machine.currentStateStartTime, 0.25f);
    EXPECT_FLOAT_EQ(machine.GetCurrentStateDuration(), 0.0f);
}

TEST_F(FiniteStateMachineTest, ASwitchInsideAnEnterActionCompletesInsideTheOuterCall) {
    Traced(a, "a");
    Traced(b, "b");
    // The inner SetState runs while the outer one is still entering `a`. It leaves `a` and enters
    // `b` completely, and the outer call must not put `a` back when it resumes.
    a.startAction = [this] {
        trace.push_back("a.enter");
        machine.SetState(&b);
    };
    machine.SetState(&a);
    EXPECT_EQ(machine.CurrentState(), &b);
    EXPECT_EQ(trace, (std::vector<std::string>{"a.enter", "a.leave", "b.enter"}));
}

TEST_F(FiniteStateMachineTest, ZeroDurationAutoTransitionFiresAtTheFirstUpdateAfterItsAction) {
    Traced(a, "a");
    Traced(b, "b");
    // A zero duration doesn't switch inside SetState. The time check comes after the update
    // action, so `a` still gets one update before it is left.
    a.SetAutoTransition(&b, 0);
    machine.SetState(&a);
    EXPECT_EQ(machine.CurrentState(), &a);
    machine.Update();
    EXPECT_EQ(machine.CurrentState(), &b);
    EXPECT_EQ(trace, (std::vector<std::string>{"a.enter", "a.update", "a.leave", "b.enter"}));
}

TEST_F(FiniteStateMachineTest, AStateWithoutNextStateNeverLeavesByItself) {
    // The limit alone has no effect without a next state: ten ticks of 0.1 s run well past it and
    // `a` remains.
    a.MaxDuration = 0.1f;
    machine.SetState(&a);
    for (int i = 0; i < 10; ++i) {
        world.Tick(0.1f);
        machine.Update();
    }
    EXPECT_EQ(machine.CurrentState(), &a);
}

TEST_F(FiniteStateMachineTest, AutoTransitionWaitsForMaxDurationInScaledGameTime) {
    a.SetAutoTransition(&b, 1.0f);
    engine::Time::timeScale = 0.25f;
    machine.SetState(&a);
    // 0.25 s of real time is 1/16 s of game time: four real seconds are sixteen frames.
    for (int frame = 1; frame < 16; ++frame) {
        world.Tick(0.25f);
        machine.Update();
        ASSERT_EQ(machine.CurrentState(), &a) << "left after frame " << frame;
    }
    // Fifteen frames give 15/16 = 0.9375 s of game time, still under the limit. The sixteenth
    // reaches exactly 1 s, as sixteenths are exact in floating point, so reaching the limit is
    // enough to switch.
    world.Tick(0.25f);
    machine.Update();
    EXPECT_EQ(machine.CurrentState(), &b);
    EXPECT_FLOAT_EQ(engine::Time::unscaledTime, 4.0f);
}

TEST_F(FiniteStateMachineTest, TheTimedHandOverFollowsTheStateThePerFrameActionSwitchedTo) {
    Traced(a, "a");
    Traced(b, "b");
    Traced(c, "c");
    a.SetAutoTransition(&c, 0);
    b.SetAutoTransition(&c, 10);
    a.updateAction = [this] {
        trace.push_back("a.update");
        machine.SetState(&b);
    };
    machine.SetState(&a);
    // If the time check used the state from before the action, `a`'s zero duration would send the
    // machine straight on to `c`, and the trace would end with entries for it.
    machine.Update();
    // b was just entered: its own ten seconds apply, not a's zero.
    EXPECT_EQ(machine.CurrentState(), &b);
    EXPECT_EQ(trace, (std::vector<std::string>{"a.enter", "a.update", "a.leave", "b.enter"}));
}

}  // namespace
