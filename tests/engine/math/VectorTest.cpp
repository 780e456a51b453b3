/*
 * Checks the vector types with small hand-computed inputs. Exact equality is used where the
 * arithmetic is exact or a method must return a particular value, and Near where rounding can
 * enter. The SmoothDamp tests also carry a velocity from call to call, since each step reads what
 * the last one left there.
 */
#include <gtest/gtest.h>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/math/MathExpect.h"

namespace engine {
namespace {

TEST(Vector3, CrossFollowsTheUsualFormula) {
    EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
    EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
    EXPECT_EQ(Vector3::Cross(Vector3::forward(), Vector3::right()), Vector3::up());
    // x = 2*6 - 3*5 = -3, y = 3*4 - 1*6 = 6 and z = 1*5 - 2*4 = -3.
    EXPECT_EQ(Vector3::Cross(Vector3{1, 2, 3}, Vector3{4, 5, 6}), (Vector3{-3, 6, -3}));
}

TEST(Vector3, SignedAngleIsPositiveForPositiveTurnsAboutTheAxis) {
    // A positive turn about +y takes +z towards +x; about +x takes +z towards -y.
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90);
    // The cross product of forward and left points along -y, against the axis, which makes the
    // angle negative.
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward(), Vector3::left(), Vector3::up()), -90);
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward(), Vector3::down(), Vector3::right()), 90);
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3{1, 0, 0}, Vector3{1, 1, 0}), 45);
    // A zero vector has no direction, so the angle is defined as 0.
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::zero(), Vector3::up()), 0);
}

TEST(Vector3, NormalizedOfATinyVectorIsZero) {
    EXPECT_EQ(Vector3::zero().normalized(), Vector3::zero());
    // A length of 1e-6 is below the cutoff, so the result is exactly zero and not a unit vector.
    EXPECT_EQ((Vector3{1e-6f, 0, 0}).normalized(), Vector3::zero());
    EXPECT_TRUE(Near((Vector3{3, 0, 4}).normalized(), {0.6f, 0, 0.8f}));
    Vector3 v{0, -2, 0};
    v.Normalize();
    EXPECT_EQ(v, Vector3::down());
}

TEST(Vector3, ProjectionsAndReflection) {
    Vector3 v{2, 3, 4};
    // The length of the second vector cancels out: the dot product 15 over the squared length 25
    // is 0.6, and 0.6 * 5 = 3.
    EXPECT_TRUE(Near(Vector3::Project(v, Vector3{0, 5, 0}), {0, 3, 0}));
    EXPECT_TRUE(Near(Vector3::ProjectOnPlane(v, Vector3::up()), {2, 0, 4}));
    // Dividing by the squared length would be a division by zero here, so this input needs its own
    // result.
    EXPECT_EQ(Vector3::Project(v, Vector3::zero()), Vector3::zero());
    // The dot product with the normal is -1, so twice the normal is added: -1 + 2 = 1 in y.
    EXPECT_TRUE(Near(Vector3::Reflect(Vector3{1, -1, 0}, Vector3::up()), {1, 1, 0}));
    EXPECT_TRUE(Near(Vector3::ClampMagnitude(Vector3{0, 0, 10}, 2), {0, 0, 2}));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3{0, 1, 0}, 2), (Vector3{0, 1, 0}));
}

TEST(Vector3, MoveTowardsStopsExactlyOnTheTarget) {
    EXPECT_TRUE(Near(Vector3::MoveTowards(Vector3::zero(), {10, 0, 0}, 3), {3, 0, 0}));
    // One unit remains and the step is 3, so the target is returned exactly and arrival can be
    // tested with ==.
    EXPECT_EQ(Vector3::MoveTowards({9, 0, 0}, {10, 0, 0}, 3), (Vector3{10, 0, 0}));
    EXPECT_EQ(Vector2::MoveTowards({0, 9}, {0, 10}, 3), (Vector2{0, 10}));
}

TEST(Vector3, LerpClampsAndComponentHelpers) {
    EXPECT_EQ(Vector3::Lerp({0, 0, 0}, {2, 4, 6}, 0.5f), (Vector3{1, 2, 3}));
    EXPECT_EQ(Vector3::Lerp({0, 0, 0}, {2, 4, 6}, 2), (Vector3{2, 4, 6}));
    EXPECT_EQ(Vector3::LerpUnclamped({0, 0, 0}, {2, 4, 6}, 2), (Vector3{4, 8, 12}));
    EXPECT_EQ(Vector3::Scale({1, 2, 3}, {2, 3, 4}), (Vector3{2, 6, 12}));
    EXPECT_EQ(Vector3::Min({1, 5, 3}, {2, 4, 6}), (Vector3{1, 4, 3}));
    EXPECT_EQ(Vector3::Max({1, 5, 3}, {2, 4, 6}), (Vector3{2, 5, 6}));
    Vector3 v{1, 2, 3};
    v[2] = 7;
    EXPECT_EQ(v[0] + v[1] + v[2], 10);
    EXPECT_EQ(Vector3(Vector2{1, 2}), (Vector3{1, 2, 0}));
    EXPECT_EQ(Vector3::fromGlm((Vector3{1, 2, 3}).toGlm()), (Vector3{1, 2, 3}));
}

// With all motion along z, the vector's length equals its one moving component, so a speed limit
// of 8 acts alike on both versions. Each version needs its own velocity, carried through the loop.
TEST(Vector3, SmoothDampMatchesTheScalarSpringAlongAnAxis) {
    Vector3 velocity;
    float scalarVelocity = 0;
    Vector3 position;
    float scalar = 0;
    for (int i = 0; i < 5; ++i) {
        position = Vector3::SmoothDamp(position, {0, 0, 10}, velocity, 0.5f, 8, 0.05f);
        scalar = Mathf::SmoothDamp(scalar, 10, scalarVelocity, 0.5f, 8, 0.05f);
        EXPECT_TRUE(Near(position, {0, 0, scalar}));
        EXPECT_TRUE(Near(velocity, {0, 0, scalarVelocity}));
    }
}

TEST(Vector3, SmoothDampSettlesOnTheTarget) {
    Vector3 velocity;
    Vector3 position{5, -3, 2};
    // 200 steps of 0.02 make 4 seconds, over thirteen times the smoothing time of 0.3.
    for (int i = 0; i < 200; ++i) position = Vector3::SmoothDamp(position, {1, 1, 1}, velocity, 0.3f, 100, 0.02f);
    EXPECT_TRUE(Near(position, {1, 1, 1}, 1e-3f));
}

TEST(Vector2, BasicsAndDirections) {
    EXPECT_FLOAT_EQ((Vector2{3, 4}).magnitude(), 5);
    EXPECT_FLOAT_EQ(Vector2::Distance({1, 1}, {4, 5}), 5);
    EXPECT_FLOAT_EQ(Vector2::Dot(Vector2::up(), Vector2::right()), 0);
    EXPECT_EQ(Vector2::zero().normalized(), Vector2::zero());
    EXPECT_EQ(Vector2::Lerp({0, 0}, {2, 2}, 0.5f), Vector2::one());
    // The minus applies first: (-1, -1) * 2 + (3, 3) = (1, 1).
    EXPECT_EQ(-Vector2::one() * 2 + Vector2(3, 3), Vector2::one());
}

TEST(Vector4, ArithmeticAndGlm) {
    Vector4 v = Vector4{1, 2, 3, 4} + Vector4{1, 1, 1, 1} * 2;
    EXPECT_EQ(v, (Vector4{3, 4, 5, 6}));
    EXPECT_EQ(Vector4::fromGlm(v.toGlm()), v);
    EXPECT_EQ(v.xyz(), (Vector3{3, 4, 5}));
}

}  // namespace
}  // namespace engine
