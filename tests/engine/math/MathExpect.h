/*
 * Gives the math tests comparisons with a tolerance for vectors, rotations and colours. They
 * return an AssertionResult instead of a bool, so a failed EXPECT_TRUE prints the values or the
 * angle between them. They are inline so that several test sources can include this header.
 */
#pragma once
#include <gtest/gtest.h>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// The tolerance bounds the length of the difference, not each axis: 1e-5 off on all three axes is
// about 1.7e-5 away and fails by default.
inline ::testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
    if (Vector3::Distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not ("
                                         << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

// Same turn: q and -q count as equal.
inline ::testing::AssertionResult SameRotation(const Quaternion& actual, const Quaternion& expected,
                                               float toleranceDeg = 1e-3f) {
    float angle = Quaternion::Angle(actual, expected);
    // A NaN angle compares false here and so ends up as a failure.
    if (angle <= toleranceDeg) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "rotations differ by " << angle << " degrees";
}

// The largest error of a single channel decides, alpha included, so small errors in several
// channels do not add up.
inline ::testing::AssertionResult Near(Color actual, Color expected, float tolerance = 1e-5f) {
    float worst = Mathf::Max(Mathf::Max(std::fabs(actual.r - expected.r), std::fabs(actual.g - expected.g)),
                             Mathf::Max(std::fabs(actual.b - expected.b), std::fabs(actual.a - expected.a)));
    if (worst <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.r << ", " << actual.g << ", " << actual.b << ", " << actual.a
                                         << ") is not (" << expected.r << ", " << expected.g << ", " << expected.b
                                         << ", " << expected.a << ")";
}

}  // namespace engine
