/*
 * Plays small hand-built clips on a three-object hierarchy and checks what their tracks do to
 * transforms, active flags and registered component properties. Each test fills the clip, calls
 * Play to wrap it in a one-state controller on a new Animator, then steps the world in frames of
 * 0.25 s. Most curves are straight lines over one second, so an expected value is a plain fraction
 * of the line. Further tests cover tracks without a target, unscaled time and rebinding.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/animation/PropertyBindings.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "tests/engine/animation/AnimationTestSupport.h"
#include "tests/engine/math/MathExpect.h"

namespace engine {
namespace {

using animation_test::Line;
using animation_test::SingleStateController;
using animation_test::Tick;

// Stands in for a renderer or canvas group: a component whose properties other modules expose.
class TintProbe : public Component {
    GOBBLER_OBJECT(TintProbe, Component, color, alpha)
public:
    Color color = Color::white();
    float alpha = 1;
};

// The lambda runs during static initialisation, before main starts the tests, so both properties
// are registered by the time a clip looks them up. The bool is there to give it something to
// initialise.
const bool tintBindings = [] {
    // A colour needs a getter as well as a setter: a track such as color.a changes one channel,
    // and the other three have to be read and written back. A float is replaced whole, so a setter
    // is enough.
    PropertyBindings::RegisterColor<TintProbe>(
        "color", [](const TintProbe& t) { return t.color; }, [](TintProbe& t, Color c) { t.color = c; });
    PropertyBindings::RegisterFloat<TintProbe>("alpha", [](TintProbe& t, float v) { t.alpha = v; });
    return true;
}();

// Path is relative to the animator's object, and an empty one means that object itself. An empty
// component leaves the track to the object's own properties, such as localPosition or active.
AnimationTrack Track(std::string path, std::string property, AnimationCurve curve, std::string component = "") {
    AnimationTrack track;
    track.path = std::move(path);
    track.component = std::move(component);
    track.property = std::move(property);
    track.curve = std::move(curve);
    return track;
}

// A creature with a body and an arm under it, and an animator on the root playing one clip.
class AnimationClipTest : public ::testing::Test {
protected:
    // The animator will sit on the root, so tracks reach the arm as "Body/Arm". The clip is built
    // in code, so its length is set by hand; the looping and holding tests count on it being one
    // second.
    void SetUp() override {
        root = world.CreateGameObject("Creature");
        body = world.CreateGameObject("Body", &root->transform());
        arm = world.CreateGameObject("Arm", &body->transform());
        clip.length = 1;
    }

    // The controller is kept in a member because the animator is handed a raw pointer to it, and
    // it must outlive this call.
    Animator* Play() {
        controller = SingleStateController(clip);
        auto* animator = root->AddComponent<Animator>();
        animator->runtimeAnimatorController.Reset(controller.get());
        return animator;
    }

    World world;
    GameObject* root = nullptr;
    GameObject* body = nullptr;
    GameObject* arm = nullptr;
    AnimationClip clip;
    std::unique_ptr<AnimatorController> controller;
};

TEST_F(AnimationClipTest, PositionAndScaleTracksFollowTheirCurvesOnChildPaths) {
    clip.tracks = {Track("Body/Arm", "localPosition.x", Line(0, 0, 1, 4)),
                   Track("Body", "localScale.y", Line(0, 1, 1, 3)), Track("", "localPosition.z", Line(0, 0, 1, -2))};
    arm->transform().localPosition = {0, 5, 0};
    Play();
    // A quarter of the way along each line: x is 0.25 * 4 = 1, the y scale is 1 + 0.25 * 2 = 1.5,
    // and z is 0.25 * -2 = -0.5.
    Tick(world, 1, 0.25f);
    EXPECT_TRUE(Near(arm->transform().localPosition, Vector3(1, 5, 0)));  // y is not animated
    EXPECT_TRUE(Near(body->transform().localScale, Vector3(1, 1.5f, 1)));
    EXPECT_NEAR(root->transform().localPosition.z, -0.5f, 1e-5f);
    Tick(world, 5, 0.25f);  // past the end of a clip that does not loop: held at its last value
    EXPECT_NEAR(arm->transform().localPosition.x, 4, 1e-5f);
}

TEST_F(AnimationClipTest, LoopingClipsStartOverAtTheirLength) {
    clip.loop = true;
    clip.tracks = {Track("Body", "localPosition.x", Line(0, 0, 1, 1))};
    Play();
    Tick(world, 5, 0.25f);  // 1.25 s
    // 1.25 s wraps to 0.25 s into the second cycle.
    EXPECT_NEAR(body->transform().localPosition.x, 0.25f, 1e-5f);
}

TEST_F(AnimationClipTest, TheActiveFlagStepsFromKeyToKey) {
    AnimationCurve flag;
    for (auto [t, v] : {std::pair{0.0f, 1.0f}, {0.5f, 0.0f}, {0.75f, 1.0f}}) flag.AddKey(t, v);
    clip.tracks = {Track("Body/Arm", "active", flag)};
    Play();
    // The latest key passed decides the flag: frame 1 still has the key at 0, frames 2 and 3 land
    // exactly on theirs, and frame 4 is past the last. Quarter seconds are exact in binary, so no
    // frame falls just short of a key.
    const std::pair<int, bool> expected[] = {{1, true}, {2, false}, {3, true}, {4, true}};  // frames of 0.25 s
    for (auto [frame, active] : expected) {
        world.Tick(0.25f);
        EXPECT_EQ(arm->activeSelf(), active) << "frame " << frame;
    }
}

TEST_F(AnimationClipTest, TurningOneAxisKeepsTheOthers) {
    body->transform().SetLocalEulerAngles({30, 0, 0});
    clip.tracks = {Track("Body", "localEulerAngles.y", Line(0, 0, 1, 180))};
    Play();
    Tick(world, 4, 0.25f);
    // The y track has reached 180 and the starting x angle of 30 must still be there. Rotations
    // are compared rather than angles, because different Euler angles can describe the same turn.
    EXPECT_TRUE(SameRotation(body->transform().localRotation, Quaternion::Euler(30, 180, 0)));
}

TEST_F(AnimationClipTest, RegisteredPropertiesAreAnimatedThroughTheirBindings) {
    auto* tint = arm->AddComponent<TintProbe>();
    tint->color = Color(0.5f, 0.5f, 0.5f, 1);
    clip.tracks = {Track("Body/Arm", "color.a", Line(0, 1, 1, 0), "TintProbe"),
                   Track("Body/Arm", "alpha", Line(0, 0, 1, 2), "TintProbe")};
    Play();
    // Half a second in, color.a has gone from 1 down to 0.5 and alpha from 0 up to 1.
    Tick(world, 2, 0.25f);
    EXPECT_EQ(tint->color.r, 0.5f);  // the other channels are left alone
    EXPECT_NEAR(tint->color.a, 0.5f, 1e-5f);
    EXPECT_NEAR(tint->alpha, 1, 1e-5f);
}

TEST_F(AnimationClipTest, TracksWithNothingToDriveWarnOnceAndTheRestStillPlay) {
    clip.name = "Wave";
    // The first track names an object that does not exist, the second a component that Body lacks.
    // Neither may stop the third, which reaches 0.75 after three frames.
    clip.tracks = {Track("Body/Leg", "localPosition.x", Line(0, 0, 1, 1)),
                   Track("Body", "alpha", Line(0, 0, 1, 1), "TintProbe"),
                   Track("Body", "localPosition.y", Line(0, 0, 1, 1))};
    // Capturing starts before Play, so a warning given while the animator is being set up is not
    // missed.
    LogCapture log;
    Play();
    Tick(world, 3, 0.25f);
    EXPECT_NEAR(body->transform().localPosition.y, 0.75f, 1e-5f);
    EXPECT_EQ(log.Texts(LogLevel::Warning),
              (std::vector<std::string>{
                  "Animator 'Creature': clip 'Wave' animates 'Body/Leg', which does not exist",
                  "Animator 'Creature': clip 'Wave' animates TintProbe 'alpha' on 'Body', which does not exist",
              }));
}

TEST_F(AnimationClipTest, UnscaledAnimatorsKeepPlayingWhileTheGameIsPaused) {
    clip.tracks = {Track("Body", "localPosition.x", Line(0, 0, 1, 1))};
    Animator* animator = Play();
    GameObject* menu = world.CreateGameObject("Menu");
    // The menu has its own Body, so the same clip path leads to a different object under each
    // animator, and the update mode is what sets the two apart.
    auto* menuBody = world.CreateGameObject("Body", &menu->transform());
    auto* menuAnimator = menu->AddComponent<Animator>();
    menuAnimator->runtimeAnimatorController.Reset(controller.get());
    menuAnimator->updateMode = AnimatorUpdateMode::UnscaledTime;

    Time::timeScale = 0;
    // The scaled animator gets no time at all, while the unscaled one gets two full frames and
    // reaches 0.5.
    Tick(world, 2, 0.25f);
    EXPECT_EQ(body->transform().localPosition.x, 0);
    EXPECT_NEAR(menuBody->transform().localPosition.x, 0.5f, 1e-5f);
    EXPECT_EQ(animator->GetCurrentStateNormalizedTime(), 0);
}

TEST_F(AnimationClipTest, RebindFindsObjectsAddedAfterTheClipFirstPlayed) {
    clip.tracks = {Track("Body/Tail", "localPosition.x", Line(0, 0, 1, 1))};
    Animator* animator = Play();
    // The clip plays once before the tail exists. The next frame shows that the new object is not
    // picked up without a rebind.
    world.Tick(0.25f);
    GameObject* tail = world.CreateGameObject("Tail", &body->transform());
    world.Tick(0.25f);
    EXPECT_EQ(tail->transform().localPosition.x, 0);
    animator->Rebind();  // back to the start of the clip, with the tail bound
    world.Tick(0.25f);
    // 0.25 also proves the restart: had the clip carried on, this third frame would stand at 0.75.
    EXPECT_NEAR(tail->transform().localPosition.x, 0.25f, 1e-5f);
}

}  // namespace
}  // namespace engine
