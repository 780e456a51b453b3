#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "tests/engine/animation/AnimationTestSupport.h"

namespace engine {
namespace {

using animation_test::AnimationEventLog;
using animation_test::Tick;

// The door prefab: Closed (looping idle) -> Opening on "Open" unless "Locked" -> Opened at the end
// of the swing -> Closed 0.25 s after "Power" drops below 0.2; "Shake" from any state.
// Frames of 1/8 s keep every sum of frame times exact.
class DoorTest : public animation_test::AnimationAssetsTest {
protected:
    void SetUp() override {
        AnimationAssetsTest::SetUp();
        GameObject* prefab = db.LoadPrefab("prefabs/Door");
        ASSERT_NE(prefab, nullptr);
        ASSERT_TRUE(db.errors().empty()) << db.errors().front();
        door = world.Instantiate(*prefab);
        animator = door->GetComponent<Animator>();
        events = door->GetComponent<AnimationEventLog>();
        ASSERT_NE(animator, nullptr);
        ASSERT_TRUE(animator->runtimeAnimatorController);
    }

    void Frames(int count) { Tick(world, count, kFrame); }
    bool TriggerSet(std::string_view name) const {
        for (const AnimatorParameter& p : animator->parameters()) {
            if (p.name == name) return p.boolValue;
        }
        ADD_FAILURE() << "no parameter " << name;
        return false;
    }
    Transform& Part(std::string_view path) const { return *door->transform().Find(path); }

    static constexpr float kFrame = 0.125f;
    World world;
    GameObject* door = nullptr;
    Animator* animator = nullptr;
    AnimationEventLog* events = nullptr;
};

TEST_F(DoorTest, StartsInTheDefaultStateWithDefaultParameters) {
    EXPECT_EQ(animator->GetCurrentStateName(), "Closed");
    EXPECT_FLOAT_EQ(animator->GetFloat("Power"), 0.5f);
    EXPECT_EQ(animator->GetInteger("Stage"), 1);
    EXPECT_FALSE(animator->GetBool("Locked"));
    Frames(2);
    EXPECT_FLOAT_EQ(Part("Panel").localPosition.y, 0.25f);  // the idle clip plays
}

TEST_F(DoorTest, ATriggerFiresItsTransitionOnceAndIsConsumed) {
    animator->SetTrigger("Open");
    EXPECT_TRUE(TriggerSet("Open"));
    Frames(1);
    EXPECT_TRUE(animator->IsInState("Opening"));
    EXPECT_FALSE(TriggerSet("Open"));

    // Swing to the end, close again through the power drop, and stay closed: the trigger was used up.
    Frames(9);
    EXPECT_TRUE(animator->IsInState("Opened"));
    animator->SetFloat("Power", 0);
    Frames(2);
    EXPECT_TRUE(animator->IsInState("Closed"));
    Frames(10);
    EXPECT_TRUE(animator->IsInState("Closed"));
}

TEST_F(DoorTest, ABoolConditionHoldsTheTriggerBackUntilItClears) {
    animator->SetBool("Locked", true);
    animator->SetTrigger("Open");
    Frames(5);
    EXPECT_TRUE(animator->IsInState("Closed"));
    EXPECT_TRUE(TriggerSet("Open"));  // an unused trigger stays set

    animator->SetBool("Locked", false);
    Frames(1);
    EXPECT_TRUE(animator->IsInState("Opening"));
    EXPECT_FALSE(TriggerSet("Open"));
}

TEST_F(DoorTest, ResetTriggerWithdrawsAPendingTrigger) {
    animator->SetBool("Locked", true);
    animator->SetTrigger("Open");
    animator->ResetTrigger("Open");
    animator->SetBool("Locked", false);
    Frames(3);
    EXPECT_TRUE(animator->IsInState("Closed"));
}

TEST_F(DoorTest, ExitTimeLeavesAfterTheWholeClipHasPlayed) {
    animator->SetTrigger("Open");
    Frames(1);
    Frames(7);  // 1 s into the swing: the clip has just ended
    EXPECT_TRUE(animator->IsInState("Opening"));
    EXPECT_FLOAT_EQ(animator->GetCurrentStateNormalizedTime(), 1.0f);
    EXPECT_NEAR(Part("Panel/Hinge").localEulerAngles().y, 90, 1e-3);
    Frames(1);
    EXPECT_TRUE(animator->IsInState("Opened"));
}

TEST_F(DoorTest, AnAnyStateTransitionInterruptsWhateverPlays) {
    animator->SetTrigger("Open");
    Frames(3);
    ASSERT_TRUE(animator->IsInState("Opening"));
    animator->SetTrigger("Shake");
    Frames(1);
    EXPECT_TRUE(animator->IsInState("Shaking"));
    EXPECT_FALSE(TriggerSet("Shake"));
    // The shake clip lasts 0.5 s and its state plays at double speed: two frames, then back.
    Frames(1);
    EXPECT_TRUE(animator->IsInState("Shaking"));
    EXPECT_FLOAT_EQ(animator->GetCurrentStateNormalizedTime(), 1.0f);
    Frames(1);
    EXPECT_TRUE(animator->IsInState("Closed"));
}

TEST_F(DoorTest, ATransitionWithADurationSwitchesOnceItHasPassed) {
    animator->SetTrigger("Open");
    Frames(10);
    ASSERT_TRUE(animator->IsInState("Opened"));
    animator->SetFloat("Power", 0.1f);
    Frames(1);
    EXPECT_TRUE(animator->IsInState("Opened"));  // 0.125 s of the 0.25 s transition
    Frames(1);
    EXPECT_TRUE(animator->IsInState("Closed"));
}

TEST_F(DoorTest, SpeedScalesPlayback) {
    struct Case {
        float speed;
        int framesToOpen;  // frames in "Opening" before the exit time is reached
    };
    for (const Case& c : {Case{1, 8}, Case{2, 4}, Case{0.5f, 16}}) {
        animator->Play("Closed");
        animator->speed = c.speed;
        animator->SetTrigger("Open");
        Frames(c.framesToOpen);
        EXPECT_TRUE(animator->IsInState("Opening")) << "speed " << c.speed;
        Frames(1);
        EXPECT_TRUE(animator->IsInState("Opened")) << "speed " << c.speed;
    }
}

TEST_F(DoorTest, ClipTracksReachChildrenAndSwitchThemOnAndOff) {
    animator->SetTrigger("Open");
    Frames(2);  // 0.25 s into the swing
    EXPECT_NEAR(Part("Panel/Hinge").localEulerAngles().y, 22.5f, 1e-3);
    EXPECT_FALSE(Part("Panel/Hinge/Light").gameObject().activeSelf());
    Frames(2);  // 0.5 s: the light's key
    EXPECT_TRUE(Part("Panel/Hinge/Light").gameObject().activeSelf());
}

TEST_F(DoorTest, SwingEventsArriveOncePerPass) {
    animator->SetTrigger("Open");
    Frames(12);
    EXPECT_EQ(events->calls, (std::vector<std::string>{"Started", "Ended"}));
    animator->Play("Opening");
    Frames(12);
    EXPECT_EQ(events->calls, (std::vector<std::string>{"Started", "Ended", "Started", "Ended"}));
}

TEST_F(DoorTest, EventsPassedInOneFrameArriveInTimeOrder) {
    animator->speed = 8;  // the whole idle loop in one frame
    Frames(1);
    EXPECT_EQ(events->calls, (std::vector<std::string>{"Rattle", "Creak"}));
}

TEST_F(DoorTest, EnablingAgainStartsTheControllerAfresh) {
    animator->SetBool("Locked", true);
    animator->SetTrigger("Shake");
    Frames(1);
    ASSERT_TRUE(animator->IsInState("Shaking"));
    door->SetActive(false);
    door->SetActive(true);
    EXPECT_TRUE(animator->IsInState("Closed"));
    EXPECT_FALSE(animator->GetBool("Locked"));
}

TEST_F(DoorTest, PlayJumpsToAStateAndWarnsAboutUnknownOnes) {
    LogCapture log;
    animator->Play("Opened");
    EXPECT_TRUE(animator->IsInState("Opened"));
    animator->Play("Ajar");
    animator->Play("Ajar");
    EXPECT_TRUE(animator->IsInState("Opened"));
    EXPECT_EQ(log.Texts(LogLevel::Warning), (std::vector<std::string>{"Animator 'Door': state 'Ajar' does not exist"}));
}

}  // namespace
}  // namespace engine
