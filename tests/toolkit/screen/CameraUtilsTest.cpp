/*
 * Checks the size of a perspective camera's view at a given world z, and the inverse: the camera z
 * at which the view has a wanted width. The fixture puts a 60 degree camera at height 4 and z -10,
 * and the expected numbers follow from that.
 */
#include "toolkit/screen/CameraUtils.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/platform/Screen.h"

namespace {

using toolkit::CameraUtils;

class CameraUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Screen::Reset();
        cam = world.CreateGameObject("Camera")->AddComponent<engine::Camera>();
        cam->fieldOfView = 60;
        cam->transform().localPosition = {0, 4, -10};
    }

    engine::World world;
    engine::Camera* cam = nullptr;
};

TEST_F(CameraUtilsTest, TheViewAtADepthGrowsWithTheDistanceOnEitherSide) {
    for (float z : {0.0f, -20.0f}) {
        SCOPED_TRACE(z);
        // Both depths lie 10 units from the camera, one ahead and one behind, so the height is 2 *
        // 10 * tan(30°) = 11.547 each time.
        EXPECT_NEAR(CameraUtils::GetFrustumHeightAtZ(*cam, z), 11.547f, 1e-3f);
        EXPECT_NEAR(CameraUtils::GetFrustumWidthAtZ(*cam, z), 11.547f * cam->aspect(), 1e-3f);
        const CameraUtils::CamBounds bounds = CameraUtils::GetCamBounds(*cam, z);
        EXPECT_NEAR(bounds.top, 4 + 5.7735f, 1e-3f);
        EXPECT_NEAR(bounds.bottom, 4 - 5.7735f, 1e-3f);
    }
    // At the camera's own z the distance is 0, so the view shrinks to nothing.
    EXPECT_FLOAT_EQ(CameraUtils::GetFrustumHeightAtZ(*cam, -10), 0);
}

TEST_F(CameraUtilsTest, TheCameraDepthForAWidthGivesThatWidthBack) {
    for (float width : {3.0f, 12.0f}) {
        SCOPED_TRACE(width);
        const float camZ = CameraUtils::GetCamZForFrustumWidthAtZ(*cam, 5, width);
        // The same width would also fit at the mirrored place beyond z 5; the result has to be the
        // one on the lower side.
        EXPECT_LT(camZ, 5);
        cam->transform().localPosition.z = camZ;
        EXPECT_NEAR(CameraUtils::GetFrustumWidthAtZ(*cam, 5), width, 1e-4f);
    }
}

}  // namespace
