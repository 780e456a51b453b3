/*
 * These tests play pooled effects from a template and check where the instance is placed, whose
 * transform it follows and whether its particles start. A second group checks the path from an
 * effect's camera trigger to the animator on the main camera. The fixture builds both ends: an
 * inactive template with a particle system, and a camera whose animator knows a "Shake" trigger.
 * The spawner stands at a known position and rotation, so placement can be checked with plain
 * numbers.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "toolkit/fx/FX.h"
#include "toolkit/fx/FXCamAnimator.h"
#include "toolkit/pooling/PooledObject.h"
#include "toolkit/pooling/PoolsManager.h"
#include "tests/support/ExpectVector.h"
#include "tests/support/TriggerPending.h"

namespace {

using engine::Vector3;
using toolkit::FX;
using toolkit::FXCamAnimator;

// A pooled effect template with a particle system, and a main camera that can shake.
class FXTest : public ::testing::Test {
protected:
    void SetUp() override {
        controller.parameters = {{"Shake"}};
        controller.states = {{"Still"}};
        toolkit::PoolsManager::Create(world);

        engine::GameObject* cam = world.CreateGameObject("Camera");
        cam->AddComponent<engine::Camera>();
        camAnimator = cam->AddComponent<engine::Animator>();
        camAnimator->runtimeAnimatorController.Reset(&controller);
        camAnim = cam->AddComponent<FXCamAnimator>();
        camAnim->animator.Reset(camAnimator);

        engine::GameObject* go = world.CreateGameObject("Puff");
        // Switched off before any component is added, so the template itself stays idle. The
        // instance has to be active nonetheless, which the first placement test checks.
        go->SetActive(false);
        go->AddComponent<toolkit::PooledObject>();
        auto* system = go->AddComponent<engine::ParticleSystem>();
        // Without automatic play, a running particle system on the instance shows that the effect
        // started it.
        system->main.playOnAwake = false;
        effect = go->AddComponent<FX>();
        effect->particles.Reset(system);

        spawner = world.CreateGameObject("Spawner");
        spawner->transform().localPosition = {1, 2, 3};
        // A 90 degree turn about y takes forward from (0, 0, 1) to (1, 0, 0), the direction
        // expected of an instance placed at the spawner.
        spawner->transform().localRotation = engine::Quaternion::Euler(0, 90, 0);
        world.Tick(1.0f / 60);
    }

    engine::AnimatorController controller;
    engine::World world;
    engine::Animator* camAnimator = nullptr;
    FXCamAnimator* camAnim = nullptr;
    FX* effect = nullptr;
    engine::GameObject* spawner = nullptr;
};

TEST_F(FXTest, AMissingTemplatePlaysNothing) {
    EXPECT_EQ(FX::TryPlayInstance(nullptr, spawner, nullptr), nullptr);
    EXPECT_EQ(spawner->transform().childCount(), 0);
}

TEST_F(FXTest, WithOnlyASpawnerTheInstancePlaysUnderIt) {
    FX* played = FX::TryPlayInstance(effect, spawner, nullptr);
    ASSERT_NE(played, nullptr);
    EXPECT_NE(played, effect);
    // The pool names its copies after the template plus an index, so the first one is number 0.
    EXPECT_EQ(played->gameObject().name, "Puff_0");
    EXPECT_EQ(played->transform().parent(), &spawner->transform());
    EXPECT_TRUE(played->gameObject().activeInHierarchy());
    EXPECT_TRUE(played->particles->isPlaying());
    ExpectNear(played->transform().position(), {1, 2, 3});
}

TEST_F(FXTest, WithAParentTooItStartsAtTheSpawnerButFollowsTheParent) {
    engine::GameObject* parent = world.CreateGameObject("Parent");
    FX* played = FX::TryPlayInstance(effect, spawner, &parent->transform());
    ASSERT_NE(played, nullptr);
    EXPECT_EQ(played->transform().parent(), &parent->transform());
    ExpectNear(played->transform().position(), {1, 2, 3});
    ExpectNear(played->transform().forward(), {1, 0, 0});

    // The instance started at (1, 2, 3), so lifting the parent by 10 must put it at (1, 12, 3).
    // Moving the spawner afterwards must change nothing, since it only supplied the starting pose.
    parent->transform().localPosition = {0, 10, 0};
    spawner->transform().localPosition = {-5, 0, 0};
    ExpectNear(played->transform().position(), {1, 12, 3});
}

TEST_F(FXTest, ACameraTriggerReachesTheMainCamerasEffectAnimator) {
    EXPECT_EQ(FXCamAnimator::OfMainCamera(), camAnim);
    // The trigger name is set on the template and has to reach the copy, as it is the copy that is
    // played.
    effect->cameraTrigger = "Shake";
    FX::TryPlayInstance(effect, spawner, nullptr);
    EXPECT_TRUE(TriggerPending(*camAnimator, "Shake"));
}

TEST_F(FXTest, TheCamerasEffectAnimatorForwardsTriggersAndIsQuietWithoutAnAnimator) {
    camAnim->Trigger("Shake");
    EXPECT_TRUE(TriggerPending(*camAnimator, "Shake"));

    // The trigger left pending by the first call is cleared, otherwise the last check would see
    // that one.
    camAnimator->ResetTrigger("Shake");
    // Only the forwarding component loses its reference. The camera's animator still exists, so
    // the test can ask it whether a trigger arrived.
    camAnim->animator.Reset();
    camAnim->Trigger("Shake");
    EXPECT_FALSE(TriggerPending(*camAnimator, "Shake"));
}

}  // namespace
