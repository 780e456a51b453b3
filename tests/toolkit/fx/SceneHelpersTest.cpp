/*
 * Runs three small scene components against a real World: one copies the main camera's rotation,
 * one moves its object to the middle of two others, and one switches its object off. The first and
 * last act during Tick, so their tests step frames, while PlaceBetween is driven by direct calls
 * to Place. Every test builds its own World, so no objects carry over between them.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "toolkit/fx/DisableOnStart.h"
#include "toolkit/fx/FacingCamera.h"
#include "toolkit/fx/PlaceBetween.h"
#include "tests/support/FrameSteps.h"

namespace {


TEST(SceneHelpersTest, AFacingObjectTakesTheMainCamerasRotationEveryFrame) {
    engine::World world;
    engine::GameObject* cam = world.CreateGameObject("Camera");
    cam->AddComponent<engine::Camera>();
    engine::GameObject* parent = world.CreateGameObject("Turned");
    // The turned parent makes local and world rotation differ, so writing the camera's rotation
    // into localRotation would fail the check.
    parent->transform().localRotation = engine::Quaternion::Euler(0, 45, 0);
    engine::GameObject* sign = world.CreateGameObject("Sign", &parent->transform());
    sign->AddComponent<toolkit::FacingCamera>();

    // The second angle shows that the rotation is followed on later frames, not just copied once.
    for (float angle : {30.0f, -70.0f}) {
        cam->transform().localRotation = engine::Quaternion::Euler(angle, 10, 0);
        world.Tick(kFrame);
        const engine::Vector3 forward = sign->transform().forward();
        const engine::Vector3 expected = cam->transform().forward();
        EXPECT_NEAR(forward.x, expected.x, 1e-4f);
        EXPECT_NEAR(forward.y, expected.y, 1e-4f);
        EXPECT_NEAR(forward.z, expected.z, 1e-4f);
    }
}

TEST(SceneHelpersTest, PlaceBetweenGoesToTheMidpointOnlyWhenBothEndsAreSet) {
    engine::World world;
    engine::GameObject* a = world.CreateGameObject("A");
    engine::GameObject* b = world.CreateGameObject("B");
    a->transform().localPosition = {0, 2, 0};
    b->transform().localPosition = {4, 0, -2};
    auto* between = world.CreateGameObject("Between")->AddComponent<toolkit::PlaceBetween>();
    between->transform().localPosition = {9, 9, 9};

    // With one end missing, Place must leave the object alone; (9, 9, 9) is far from any midpoint,
    // so a move would show.
    between->obj1 = a;
    between->Place();
    EXPECT_EQ(between->transform().position(), engine::Vector3(9, 9, 9));
    between->obj2 = b;
    between->Place();
    // Per axis: (0+4)/2 = 2, (2+0)/2 = 1 and (0-2)/2 = -1.
    EXPECT_EQ(between->transform().position(), engine::Vector3(2, 1, -1));
}

TEST(SceneHelpersTest, DisableOnStartSwitchesItsObjectOffOnTheFirstFrame) {
    engine::World world;
    engine::GameObject* go = world.CreateGameObject("Marker");
    go->AddComponent<toolkit::DisableOnStart>();
    EXPECT_TRUE(go->activeSelf());
    world.Tick(kFrame);
    EXPECT_FALSE(go->activeSelf());
}

}  // namespace
