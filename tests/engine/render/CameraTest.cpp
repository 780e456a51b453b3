/*
 * Checks the camera's path from world space through view and clip space to viewport and screen
 * points, and back again through points and rays. Cameras are placed in a World by the fixture,
 * and their results are compared with hand-worked positions or with the inverse call. Pixel
 * results also depend on the static Screen, whose size the camera reads at the time of each call.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "tests/engine/math/MathExpect.h"

using namespace engine;

namespace {

// Screen is shared by the whole process, so it is reset on both sides of each test. The numbers
// below count on its 540 x 960 default, and one test changes the size.
class CameraTest : public ::testing::Test {
protected:
    void SetUp() override { Screen::Reset(); }
    void TearDown() override { Screen::Reset(); }

    // Adds one more camera to the same world on each call; earlier ones stay, which the loops
    // below allow and the test of main() relies on. The world owns the camera, so the pointer is
    // good only until its object is destroyed.
    Camera* MakeCamera(Vector3 position, Quaternion rotation = Quaternion::identity(), std::string tag = "") {
        GameObject* go = world.CreateGameObject("Camera");
        go->tag = std::move(tag);
        go->transform().SetPositionAndRotation(position, rotation);
        return go->AddComponent<Camera>();
    }

    World world;
};

TEST_F(CameraTest, ProjectionLooksDownPlusZWithGlDepth) {
    Camera* cam = MakeCamera({0, 0, 0});
    // The view matrix stands on the right because it is applied first. MultiplyPoint has to divide
    // by w, or the near and far planes would not land on -1 and 1.
    const Matrix4x4 clip = cam->projectionMatrix() * cam->worldToCameraMatrix();
    EXPECT_TRUE(Near(clip.MultiplyPoint({0, 0, cam->nearClipPlane}), {0, 0, -1}, 1e-4f));
    EXPECT_TRUE(Near(clip.MultiplyPoint({0, 0, cam->farClipPlane}), {0, 0, 1}, 1e-3f));
    // The top edge of the view at distance d is d * tan(fov / 2) up; the right edge that times the aspect.
    const float d = 10;
    const float top = d * std::tan(cam->fieldOfView * 0.5f * Mathf::Deg2Rad);
    EXPECT_NEAR(clip.MultiplyPoint({0, top, d}).y, 1, 1e-4f);
    EXPECT_NEAR(clip.MultiplyPoint({top * cam->aspect(), 0, d}).x, 1, 1e-4f);
    EXPECT_FLOAT_EQ(cam->aspect(), 540.0f / 960.0f);
}

TEST_F(CameraTest, ViewFollowsTheCameraTransform) {
    // Turned to face +x from above: the world origin lies straight ahead, 5 units away.
    Camera* cam = MakeCamera({-5, 0, 0}, Quaternion::Euler(0, 90, 0));
    // A yaw of 90 degrees turns the camera's +z to world +x. The origin is (5, 0, 0) from the
    // camera, which becomes (0, 0, 5) in view space.
    EXPECT_TRUE(Near(cam->worldToCameraMatrix().MultiplyPoint3x4({0, 0, 0}), {0, 0, 5}, 1e-5f));
    EXPECT_TRUE(Near(cam->WorldToViewportPoint({0, 0, 0}), {0.5f, 0.5f, 5}, 1e-5f));
    // A point to the camera's right (world -z when facing +x in a left-handed frame) lands right of centre.
    EXPECT_GT(cam->WorldToViewportPoint({0, 0, -1}).x, 0.5f);
}

TEST_F(CameraTest, ViewportAndWorldPointsRoundTrip) {
    struct Case {
        bool orthographic;
        Vector3 position;
        Vector3 euler;
        // x and y run from 0 to 1 across the view; z is the distance in front of the camera in
        // world units, not a depth between -1 and 1.
        Vector3 viewport;
    };
    const Case cases[] = {
        {false, {0, 0, 0}, {0, 0, 0}, {0.5f, 0.5f, 10}},
        {false, {1, 4, -6}, {35, 0, 0}, {0.1f, 0.9f, 3}},
        {false, {2, 3, 1}, {10, -40, 5}, {0.75f, 0.2f, 42}},
        {true, {0, 5, -5}, {35, 0, 0}, {0.25f, 0.6f, 7}},
    };
    for (const Case& c : cases) {
        Camera* cam = MakeCamera(c.position, Quaternion::Euler(c.euler));
        cam->orthographic = c.orthographic;
        const Vector3 world = cam->ViewportToWorldPoint(c.viewport);
        EXPECT_TRUE(Near(cam->WorldToViewportPoint(world), c.viewport, 1e-3f)) << "ortho " << c.orthographic;
        const Vector3 screen = cam->WorldToScreenPoint(world);
        EXPECT_TRUE(Near(cam->ScreenToWorldPoint(screen), world, 1e-3f));
    }
}

TEST_F(CameraTest, ScreenPointRayPassesThroughThePointSeenThere) {
    for (bool orthographic : {false, true}) {
        Camera* cam = MakeCamera({0, 6, -8}, Quaternion::Euler(35, 10, 0));
        cam->orthographic = orthographic;
        const Vector3 target{1.5f, 0.5f, 4};
        const Vector3 screen = cam->WorldToScreenPoint(target);
        const Ray ray = cam->ScreenPointToRay({screen.x, screen.y});
        // The length of the target's projection onto the ray, given a unit direction.
        // GetPoint(along) is then the ray's closest point to the target, and equals it only if the
        // ray really passes through.
        const float along = Vector3::Dot(target - ray.origin, ray.direction);
        EXPECT_GT(along, 0) << "ortho " << orthographic;
        EXPECT_TRUE(Near(ray.GetPoint(along), target, 1e-3f)) << "ortho " << orthographic;
        // The ray starts on the near plane.
        EXPECT_NEAR(cam->worldToCameraMatrix().MultiplyPoint3x4(ray.origin).z, cam->nearClipPlane, 1e-4f);
    }
}

TEST_F(CameraTest, ScreenCoordinatesFollowTheScreenAndTheCameraRect) {
    Camera* cam = MakeCamera({0, 0, 0});
    // The point is straight ahead, at viewport (0.5, 0.5), so it lands on 0.5 * 540 = 270 and 0.5
    // * 960 = 480.
    EXPECT_TRUE(Near(cam->WorldToScreenPoint({0, 0, 10}), {270, 480, 10}, 1e-3f));
    Screen::SetResolution(1080, 1920);
    EXPECT_TRUE(Near(cam->WorldToScreenPoint({0, 0, 10}), {540, 960, 10}, 1e-3f));
    // The view now covers pixels 540 to 1080 across, so its centre is 540 + 0.5 * 540 = 810. The
    // aspect follows the rect as well, not the full screen.
    cam->rect = Rect(0.5f, 0, 0.5f, 1);  // the right half
    EXPECT_TRUE(Near(cam->WorldToScreenPoint({0, 0, 10}), {810, 960, 10}, 1e-3f));
    EXPECT_FLOAT_EQ(cam->aspect(), 540.0f / 1920.0f);
}

TEST_F(CameraTest, MainIsTheFirstTaggedEnabledCameraElseTheFirstEnabled) {
    EXPECT_EQ(Camera::main(), nullptr);
    // Created first but untagged, so it loses to the tagged cameras until neither of them counts.
    // A disabled component and an inactive object both take a camera out of the choice.
    Camera* first = MakeCamera({0, 0, 0});
    Camera* tagged = MakeCamera({0, 0, 0}, Quaternion::identity(), "MainCamera");
    Camera* laterTagged = MakeCamera({0, 0, 0}, Quaternion::identity(), "MainCamera");
    EXPECT_EQ(Camera::main(), tagged);
    tagged->SetEnabled(false);
    EXPECT_EQ(Camera::main(), laterTagged);
    laterTagged->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), first);
    world.DestroyImmediate(&first->gameObject());
    // The two tagged cameras still exist here, one disabled and one on an inactive object, and
    // neither is used as a last resort.
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
