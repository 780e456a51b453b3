#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Matrix4x4.h"
#include "engine/math/MathExpect.h"

namespace engine {
namespace {

TEST(Matrix4x4, TRSScalesThenRotatesThenTranslates) {
    Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
    // (1,0,0) scaled to (2,0,0), turned about y to (0,0,-2), moved by (1,2,3).
    EXPECT_TRUE(Near(m.MultiplyPoint({1, 0, 0}), {1, 2, 1}));
    EXPECT_TRUE(Near(m.MultiplyPoint3x4({1, 0, 0}), {1, 2, 1}));
    EXPECT_TRUE(Near(m.MultiplyVector({1, 0, 0}), {0, 0, -2}));
    EXPECT_TRUE(Near(m.inverse().MultiplyPoint({1, 2, 1}), {1, 0, 0}));
    EXPECT_TRUE(Near(m.GetColumn(3).xyz(), {1, 2, 3}));
    EXPECT_EQ(m(0, 3), 1.0f);
    EXPECT_EQ(m.GetRow(1).w, 2.0f);
}

TEST(Matrix4x4, ProductsComposeLikeTheTransforms) {
    Matrix4x4 parent = Matrix4x4::TRS({0, 0, 5}, Quaternion::Euler(0, 90, 0), Vector3::one());
    Matrix4x4 child = Matrix4x4::TRS({0, 0, 1}, Quaternion::identity(), Vector3::one());
    // The child sits one unit along the parent's forward, which is world +x.
    EXPECT_TRUE(Near((parent * child).MultiplyPoint(Vector3::zero()), {1, 0, 5}));
    EXPECT_TRUE(Near(Matrix4x4::Translate({1, 2, 3}).MultiplyPoint(Vector3::zero()), {1, 2, 3}));
    EXPECT_TRUE(Near(Matrix4x4::Scale({1, 2, 3}).MultiplyVector(Vector3::one()), {1, 2, 3}));
    EXPECT_TRUE(Near(Matrix4x4::Rotate(Quaternion::Euler(90, 0, 0)).MultiplyVector(Vector3::forward()), Vector3::down()));
    EXPECT_EQ(Matrix4x4::identity() * parent, parent);
}

TEST(Matrix4x4, PerspectiveMapsNearToMinusOneAndFarToPlusOne) {
    const float fov = 60, aspect = 2, zNear = 0.5f, zFar = 100;
    Matrix4x4 p = Matrix4x4::Perspective(fov, aspect, zNear, zFar);
    EXPECT_NEAR(p.MultiplyPoint({0, 0, zNear}).z, -1, 1e-5f);
    EXPECT_NEAR(p.MultiplyPoint({0, 0, zFar}).z, 1, 1e-4f);
    // The frustum edges land on the edges of clip space, x right and y up.
    float d = 10;
    float halfHeight = d * std::tan(fov * 0.5f * Mathf::Deg2Rad);
    EXPECT_TRUE(Near(Vector3(p.MultiplyPoint({halfHeight * aspect, halfHeight, d}).xy()), {1, 1, 0}));
    EXPECT_TRUE(Near(Vector3(p.MultiplyPoint({-halfHeight * aspect, -halfHeight, d}).xy()), {-1, -1, 0}));
    // Clip w is the distance ahead of the camera.
    EXPECT_NEAR((p * Vector4{0, 0, 5, 1}).w, 5, 1e-6f);
}

TEST(Matrix4x4, OrthoMapsTheBoxOntoClipSpace) {
    Matrix4x4 o = Matrix4x4::Ortho(-2, 2, -1, 1, 0.1f, 10);
    EXPECT_TRUE(Near(o.MultiplyPoint({2, 1, 0.1f}), {1, 1, -1}));
    EXPECT_TRUE(Near(o.MultiplyPoint({-2, -1, 10}), {-1, -1, 1}));
    EXPECT_TRUE(Near(o.MultiplyPoint({0, 0, 5.05f}), {0, 0, 0}));
}

}  // namespace
}  // namespace engine
