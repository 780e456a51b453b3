/*
 * Pins the rotation conventions of Quaternion by turning known directions and comparing where they
 * land. The tests go from single-axis turns to Euler order, then to rotations built from
 * directions, and finally to composition, angles, interpolation and glm conversion. Results are
 * compared with SameRotation where only the rotation matters, because q and -q turn vectors
 * identically, and with exact equality where a method must hand back a particular value.
 */
#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"
#include "engine/math/MathExpect.h"

namespace engine {
namespace {

// Turning input by 90 degrees about axis must give expected.
struct TurnCase {
    Vector3 axis;
    Vector3 input;
    Vector3 expected;
};

TEST(Quaternion, PositiveQuarterTurnsAboutEachAxis) {
    // Positive turns run z to x about y, y to z about x, and x to y about z. The other row for
    // each axis carries the second direction on to the negative of the first, such as x to -z
    // about y.
    const TurnCase cases[] = {
        {Vector3::up(), Vector3::forward(), Vector3::right()},
        {Vector3::up(), Vector3::right(), Vector3::back()},
        {Vector3::right(), Vector3::forward(), Vector3::down()},
        {Vector3::right(), Vector3::up(), Vector3::forward()},
        {Vector3::forward(), Vector3::right(), Vector3::up()},
        {Vector3::forward(), Vector3::up(), Vector3::left()},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(Near(Quaternion::AngleAxis(90, c.axis) * c.input, c.expected))
            << "axis (" << c.axis.x << ", " << c.axis.y << ", " << c.axis.z << ")";
}

// The angles are degrees about x, y and z, and all three act on input in one rotation.
struct EulerCase {
    Vector3 euler;
    Vector3 input;
    Vector3 expected;
};

TEST(Quaternion, EulerTurnsAboutZThenXThenY) {
    const EulerCase cases[] = {
        {{0, 90, 0}, Vector3::forward(), Vector3::right()},
        {{90, 0, 0}, Vector3::forward(), Vector3::down()},
        {{0, 0, 90}, Vector3::right(), Vector3::up()},
        // x before y: right is untouched by x, then y takes it to back (y before x would give up).
        {{90, 90, 0}, Vector3::right(), Vector3::back()},
        {{90, 90, 0}, Vector3::forward(), Vector3::down()},
        // z before y: up goes left under z, then y takes left to forward.
        {{0, 90, 90}, Vector3::up(), Vector3::forward()},
        // z before x: right goes up under z, then x takes up to forward.
        {{90, 0, 90}, Vector3::right(), Vector3::forward()},
        {{0, -90, 0}, Vector3::forward(), Vector3::left()},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.input, c.expected))
            << "Euler(" << c.euler.x << ", " << c.euler.y << ", " << c.euler.z << ")";
}

TEST(Quaternion, EulerAnglesComeBackInZeroTo360) {
    const Vector3 cases[] = {
        {0, 0, 0},    {10, 20, 30},   {-10, -20, -30}, {350, 20, 300}, {45, 180, 0},   {89.9f, 45, 10},
        {-89.9f, 200, 359}, {90, 30, 0}, {90, 30, 60},  {-90, 10, 20},  {270, 0, 45},   {1e-3f, 1e-3f, 1e-3f},
        {100, 0, 0},  {180, 180, 180}, {33, 271, 187},
    };
    // Several angle triples describe one rotation, so the angles read back are rebuilt into a
    // quaternion and compared as a rotation, not number by number. {100, 0, 0}, for example, reads
    // back as {80, 180, 180}.
    for (Vector3 e : cases) {
        Quaternion q = Quaternion::Euler(e);
        Vector3 back = q.eulerAngles();
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            // The upper end is exclusive, so a full turn has to read as 0.
            EXPECT_LT(back[i], 360.0f);
        }
        EXPECT_TRUE(SameRotation(Quaternion::Euler(back), q)) << "Euler(" << e.x << ", " << e.y << ", " << e.z << ")";
    }
}

TEST(Quaternion, EulerAnglesKeepTheAuthoredAnglesAwayFromStraightUp) {
    EXPECT_TRUE(Near(Quaternion::Euler(10, 20, 30).eulerAngles(), {10, 20, 30}, 1e-3f));
    // Negative angles come back with a full turn added: -10 + 360 = 350.
    EXPECT_TRUE(Near(Quaternion::Euler(-10, -20, -30).eulerAngles(), {350, 340, 330}, 1e-3f));
    // Pitch is kept within -90..90, so a 100 degree pitch reads as 80 with yaw and roll flipped.
    EXPECT_TRUE(Near(Quaternion::Euler(100, 0, 0).eulerAngles(), {80, 180, 180}, 1e-3f));
    // Straight down the roll folds into the yaw.
    EXPECT_TRUE(Near(Quaternion::Euler(90, 30, 0).eulerAngles(), {90, 30, 0}, 1e-3f));
}

TEST(Quaternion, LookRotationPointsForwardAndKeepsUpNearUp) {
    const Vector3 directions[] = {
        Vector3::forward(), Vector3::right(), Vector3::back(), Vector3::left(), {1, 1, 0}, {0.3f, -0.8f, 2},
    };
    for (Vector3 f : directions) {
        Quaternion q = Quaternion::LookRotation(f);
        EXPECT_TRUE(Near(q * Vector3::forward(), f.normalized()));
        Vector3 up = q * Vector3::up();
        EXPECT_NEAR(Vector3::Dot(up, f.normalized()), 0, 1e-5f);
        // Being perpendicular to f still leaves the roll open. This fixes it: up must be world up
        // with its part along f removed.
        EXPECT_TRUE(Near(Vector3::ProjectOnPlane(Vector3::up(), f).normalized(), up));
    }
    // The part of (0, 1, 0) along (1, 1, 0) is (0.5, 0.5, 0). Removing it leaves (-0.5, 0.5, 0),
    // which has the direction of (-1, 1, 0).
    EXPECT_TRUE(Near(Quaternion::LookRotation({1, 1, 0}) * Vector3::up(), Vector3{-1, 1, 0}.normalized()));
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::forward()), Quaternion::identity()));
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::right()), Quaternion::Euler(0, 90, 0)));
}

TEST(Quaternion, LookRotationWithACustomUp) {
    Quaternion q = Quaternion::LookRotation(Vector3::forward(), Vector3::right());
    EXPECT_TRUE(Near(q * Vector3::forward(), Vector3::forward()));
    // The custom up is already perpendicular to forward, so it is reached in full.
    EXPECT_TRUE(Near(q * Vector3::up(), Vector3::right()));
}

TEST(Quaternion, LookRotationAlongUpFallsBackToTheShortestTurn) {
    // World up is parallel to this direction and cannot settle the roll. The shortest turn from
    // forward to up is -90 degrees about x, and that same turn carries up to back.
    Quaternion up = Quaternion::LookRotation(Vector3::up());
    EXPECT_TRUE(Near(up * Vector3::forward(), Vector3::up()));
    EXPECT_TRUE(Near(up * Vector3::up(), Vector3::back()));
    EXPECT_TRUE(SameRotation(up, Quaternion::Euler(-90, 0, 0)));

    Quaternion down = Quaternion::LookRotation(Vector3::down());
    EXPECT_TRUE(Near(down * Vector3::forward(), Vector3::down()));
    EXPECT_TRUE(Near(down * Vector3::up(), Vector3::forward()));

    // A zero direction gives nothing to look along, so the result is exactly the identity.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
}

TEST(Quaternion, FromToRotationIncludingOppositeDirections) {
    EXPECT_TRUE(Near(Quaternion::FromToRotation(Vector3::forward(), Vector3::right()) * Vector3::forward(), Vector3::right()));
    // Only the directions of the arguments count, not their lengths, so the comparison uses
    // normalized vectors.
    EXPECT_TRUE(Near(Quaternion::FromToRotation({1, 2, 3}, {-2, 0, 1}) * Vector3{1, 2, 3}.normalized(),
                     Vector3{-2, 0, 1}.normalized()));
    // Opposite vectors have a zero cross product, so the half turn needs an axis found another
    // way. A fixed axis would fail for an input parallel to it; forward and right are both
    // covered. Any perpendicular axis is valid, so only the landing direction is checked.
    EXPECT_TRUE(Near(Quaternion::FromToRotation(Vector3::forward(), Vector3::back()) * Vector3::forward(), Vector3::back()));
    EXPECT_TRUE(Near(Quaternion::FromToRotation(Vector3::right(), Vector3::left()) * Vector3::right(), Vector3::left()));
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::zero(), Vector3::up()), Quaternion::identity());
}

TEST(Quaternion, CompositionAppliesTheRightFactorFirst) {
    Quaternion yaw = Quaternion::AngleAxis(90, Vector3::up());
    Quaternion pitch = Quaternion::AngleAxis(90, Vector3::right());
    EXPECT_TRUE(Near((yaw * pitch) * Vector3::up(), yaw * (pitch * Vector3::up())));
    // Pitch takes up to forward, then yaw takes forward to right. In the opposite order yaw would
    // leave up alone and pitch would end at forward.
    EXPECT_TRUE(Near((yaw * pitch) * Vector3::up(), Vector3::right()));
    EXPECT_TRUE(SameRotation(Quaternion::Inverse(yaw) * yaw, Quaternion::identity()));
}

TEST(Quaternion, AnglesBetweenRotations) {
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0, 30, 0)), 30, 1e-4f);
    // The cosine of half this angle is about 1 - 3.8e-9, which rounds to 1 in float, so an arc
    // cosine of the dot product would lose the angle entirely.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::AngleAxis(0.01f, Vector3::up())), 0.01f, 1e-5f);
    // The gap is 340 degrees one way and 20 the other, and the shorter one counts.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0, 350, 0), Quaternion::Euler(0, 10, 0)), 20, 1e-3f);
    float angle;
    Vector3 axis;
    // The axis has length 2 and comes back as a unit vector, still paired with the positive angle.
    Quaternion::AngleAxis(70, {0, -2, 0}).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 70, 1e-4f);
    EXPECT_TRUE(Near(axis, Vector3::down()));
}

TEST(Quaternion, InterpolationTakesTheShortWay) {
    Quaternion to = Quaternion::AngleAxis(90, Vector3::up());
    // This is the same rotation as to, but its dot product with the identity is negative, about
    // -0.707. Without flipping the sign of one end, interpolation would go the long way round.
    Quaternion negated{-to.x, -to.y, -to.z, -to.w};
    Quaternion half = Quaternion::AngleAxis(45, Vector3::up());
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(Quaternion::identity(), to, 0.5f), half));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(Quaternion::identity(), negated, 0.5f), half));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(Quaternion::identity(), negated, 0.5f), half));
    // Slerp clamps t to 1 and stops at the end, while SlerpUnclamped goes on past it: twice 45
    // degrees is 90.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(Quaternion::identity(), to, 2), to));
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(Quaternion::identity(), half, 2), to));
}

TEST(Quaternion, RotateTowardsStepsWithoutOvershoot) {
    Quaternion to = Quaternion::Euler(0, 90, 0);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::RotateTowards(Quaternion::identity(), to, 30)), 30, 1e-3f);
    // The 90 degrees left are less than the step of 100, so the target itself is returned, equal
    // in every component.
    EXPECT_EQ(Quaternion::RotateTowards(Quaternion::identity(), to, 100), to);
}

TEST(Quaternion, GlmRoundTripKeepsComponentOrder) {
    Quaternion q{0.1f, 0.2f, 0.3f, 0.9f};
    // The four values differ, so a mix-up between glm's w-first constructor and the x, y, z, w
    // order used here would show.
    EXPECT_EQ(q.toGlm().w, 0.9f);
    EXPECT_EQ(Quaternion::fromGlm(q.toGlm()), q);
    EXPECT_TRUE(Near(Vector3::fromGlm(Quaternion::Euler(0, 90, 0).toGlm() * Vector3::forward().toGlm()), Vector3::right()));
}

}  // namespace
}  // namespace engine
