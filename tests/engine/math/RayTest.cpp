/*
 * Checks that a ray normalizes its direction on construction, so GetPoint(5) along {3, 4, 0} lands
 * 5 units away.
 */
#include <gtest/gtest.h>

#include "engine/math/Ray.h"
#include "engine/math/MathExpect.h"

namespace engine {
namespace {

TEST(Ray, DirectionIsUnitSoPointsAreDistancesAlongIt) {
    Ray ray({1, 2, 3}, {0, 0, 5});
    EXPECT_EQ(ray.direction, Vector3::forward());
    EXPECT_TRUE(Near(ray.GetPoint(2), {1, 2, 5}));
    EXPECT_TRUE(Near(Ray({0, 0, 0}, {3, 4, 0}).GetPoint(5), {3, 4, 0}));
}

}  // namespace
}  // namespace engine
