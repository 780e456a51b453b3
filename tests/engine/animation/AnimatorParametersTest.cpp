/*
 * Checks how an Animator keeps its parameters and how conditions on them start transitions.
 * TwoStates builds a controller that leads from Idle to Next under one condition, so being in Next
 * after a tick means that the condition held. Run gives the controller to an animator on an
 * inactive object and then activates it, so it is enabled with the controller already in place.
 * Other tests cover access by hash, wrong names and types, an animator with no controller and a
 * controller swapped during play.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "tests/engine/animation/AnimationTestSupport.h"

namespace engine {
namespace {

using Type = AnimatorControllerParameterType;
using Mode = AnimatorConditionMode;

// Two states, "Idle" and "Next", with one transition between them under a single condition.
std::unique_ptr<AnimatorController> TwoStates(AnimatorControllerParameter parameter, AnimatorCondition condition) {
    // Built from the inside out, because each list takes a copy: the transition must be complete
    // before it goes into idle, and idle before it goes into states. The destination is a name, so
    // Next need not exist yet when the transition is filled in.
    auto controller = std::make_unique<AnimatorController>();
    controller->parameters = {parameter};
    AnimatorState idle;
    idle.name = "Idle";
    AnimatorStateTransition toNext;
    toNext.destination = "Next";
    toNext.conditions = {condition};
    idle.transitions = {toNext};
    AnimatorState next;
    next.name = "Next";
    // No default state is named here, so the order counts: the animator starts in the first state,
    // Idle.
    controller->states = {idle, next};
    return controller;
}

class AnimatorParametersTest : public ::testing::Test {
protected:
    // The caller keeps ownership of the controller and must hold on to it for as long as the
    // animator uses it.
    Animator* Run(AnimatorController& controller) {
        GameObject* go = world.CreateGameObject("Gauge");
        go->SetActive(false);
        auto* animator = go->AddComponent<Animator>();
        animator->runtimeAnimatorController.Reset(&controller);
        go->SetActive(true);
        return animator;
    }

    World world;
};

TEST_F(AnimatorParametersTest, ConditionsCompareTheirParameterWithTheThreshold) {
    // A float holds the value for every type so that one table can serve them all: non-zero means
    // true or a set trigger, and whole numbers are cast back to int.
    struct Case {
        Type type;
        Mode mode;
        float threshold;
        float value;  // what the parameter is set to
        bool fires;
    };
    // Greater and Less are strict. A Float of 0.5 against a threshold of 0.5 fires neither, and an
    // Int of 2 is not less than 2.
    const Case cases[] = {
        {Type::Bool, Mode::If, 0, 1, true},         {Type::Bool, Mode::If, 0, 0, false},
        {Type::Bool, Mode::IfNot, 0, 0, true},      {Type::Bool, Mode::IfNot, 0, 1, false},
        {Type::Float, Mode::Greater, 0.5f, 0.75f, true}, {Type::Float, Mode::Greater, 0.5f, 0.5f, false},
        {Type::Float, Mode::Less, 0.5f, 0.25f, true},    {Type::Float, Mode::Less, 0.5f, 0.5f, false},
        {Type::Int, Mode::Greater, 2, 3, true},      {Type::Int, Mode::Less, 2, 2, false},
        {Type::Int, Mode::Equals, 2, 2, true},       {Type::Int, Mode::Equals, 2, 3, false},
        {Type::Int, Mode::NotEqual, 2, 3, true},     {Type::Int, Mode::NotEqual, 2, 2, false},
        {Type::Trigger, Mode::If, 0, 1, true},      {Type::Trigger, Mode::If, 0, 0, false},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh controller and animator, so no state or parameter value carries
        // over from the case before.
        auto controller = TwoStates({"P", c.type}, {"P", c.mode, c.threshold});
        Animator* animator = Run(*controller);
        switch (c.type) {
            case Type::Bool: animator->SetBool("P", c.value != 0); break;
            case Type::Float: animator->SetFloat("P", c.value); break;
            case Type::Int: animator->SetInteger("P", static_cast<int>(c.value)); break;
            // SetTrigger takes no value, so a 0 in the table means leaving the trigger unset.
            case Type::Trigger:
                if (c.value != 0) animator->SetTrigger("P");
                break;
        }
        // One frame is enough, since TwoStates gives the transition neither an exit time nor a
        // duration.
        world.Tick(0.1f);
        EXPECT_EQ(animator->IsInState("Next"), c.fires)
            << ParameterTypeName(c.type) << " mode " << static_cast<int>(c.mode) << " value " << c.value;
        // The controller is freed at the end of this turn of the loop, so the animator that points
        // to it has to go first.
        world.DestroyImmediate(&animator->gameObject());
    }
}

TEST_F(AnimatorParametersTest, ParametersAreListedInOrderWithTheirHashes) {
    auto controller = TwoStates({"Show", Type::Trigger}, {"Show", Mode::If});
    // Level is added before Run, so it is there when the animator starts. The 4 is its default,
    // which GetInteger returns below before anything has been set.
    controller->parameters.push_back({"Level", Type::Int, 0, 4});
    Animator* animator = Run(*controller);
    ASSERT_EQ(animator->parameters().size(), 2u);
    EXPECT_EQ(animator->parameters()[0].name, "Show");
    EXPECT_EQ(animator->parameters()[0].type, Type::Trigger);
    EXPECT_EQ(animator->parameters()[0].nameHash, Animator::StringToHash("Show"));
    EXPECT_EQ(animator->parameters()[1].name, "Level");
    EXPECT_NE(Animator::StringToHash("Show"), Animator::StringToHash("Level"));

    // The hash overloads reach the same parameters.
    const int level = Animator::StringToHash("Level");
    EXPECT_EQ(animator->GetInteger(level), 4);
    animator->SetInteger(level, 7);
    EXPECT_EQ(animator->GetInteger("Level"), 7);
    animator->SetTrigger(Animator::StringToHash("Show"));
    world.Tick(0.1f);
    EXPECT_TRUE(animator->IsInState("Next"));
}

TEST_F(AnimatorParametersTest, UnknownOrMistypedParametersWarnOnceAndChangeNothing) {
    auto controller = TwoStates({"Open", Type::Bool}, {"Open", Mode::If});
    Animator* animator = Run(*controller);
    LogCapture log;
    // Twelve bad calls may give only three warnings. Foo is reported once although two different
    // setters name it, Open once for its wrong type, and the unknown hash once by number, as there
    // is no name to print.
    for (int i = 0; i < 3; ++i) {
        animator->SetTrigger("Foo");
        animator->SetFloat("Foo", 1);
        animator->SetTrigger("Open");
        animator->SetTrigger(12345);
    }
    EXPECT_FALSE(animator->GetBool("Open"));
    // Reading an unknown float gives 0, and as Foo has already been reported, this call adds no
    // fourth warning.
    EXPECT_EQ(animator->GetFloat("Foo"), 0);
    EXPECT_EQ(log.Texts(LogLevel::Warning), (std::vector<std::string>{
                                                "Animator 'Gauge': parameter 'Foo' does not exist",
                                                "Animator 'Gauge': parameter 'Open' is a Bool, not a Trigger",
                                                "Animator 'Gauge': parameter with hash 12345 does not exist",
                                            }));
}

TEST_F(AnimatorParametersTest, AnimatorWithoutAControllerDoesNothing) {
    GameObject* go = world.CreateGameObject("Bare");
    auto* animator = go->AddComponent<Animator>();
    LogCapture log;
    // Without a controller there are no parameters, so any name gets the same warning as an
    // unknown one.
    animator->SetBool("Open", true);
    world.Tick(0.1f);
    EXPECT_EQ(animator->GetCurrentStateName(), "");
    EXPECT_TRUE(animator->parameters().empty());
    EXPECT_TRUE(log.Contains("Animator 'Bare': parameter 'Open' does not exist"));
}

TEST_F(AnimatorParametersTest, ANewControllerTakesOverAtTheNextSet) {
    // The two controllers have the same state names, so the parameter name is what tells which of
    // them is in use.
    auto first = TwoStates({"A", Type::Bool}, {"A", Mode::If});
    auto second = TwoStates({"B", Type::Bool}, {"B", Mode::If});
    Animator* animator = Run(*first);
    animator->runtimeAnimatorController.Reset(second.get());
    // Setting B makes the animator take over the new controller, so its list already begins with B
    // before the next tick. That tick then fires the transition of the second controller.
    animator->SetBool("B", true);
    EXPECT_EQ(animator->parameters().front().name, "B");
    world.Tick(0.1f);
    EXPECT_TRUE(animator->IsInState("Next"));
}

}  // namespace
}  // namespace engine
