/*
 * Checks that saturating arithmetic and casts return the nearest limit of the result type when the
 * true value does not fit. The 64-bit cases come from a table that runs each pair through all
 * three operations, followed by 32-bit counters and casts between widths and signs.
 */
#include "engine/math/Saturating.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace engine {
namespace {

constexpr int32_t kMax32 = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin32 = std::numeric_limits<int32_t>::min();
constexpr int64_t kMax64 = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin64 = std::numeric_limits<int64_t>::min();

TEST(SaturatingTest, ArithmeticStopsAtTheLimits) {
    struct Case {
        int64_t a, b, sum, difference, product;
    };
    // Rows mix exact and clamped results. For {kMin64, -1} the true product is 2^63, one above the
    // maximum, so it becomes kMax64, while the difference kMin64 + 1 still fits.
    const Case cases[] = {
        {2, 3, 5, -1, 6},
        {kMax64, 1, kMax64, kMax64 - 1, kMax64},
        {kMax64, kMax64, kMax64, 0, kMax64},
        {kMin64, -1, kMin64, kMin64 + 1, kMax64},
        {kMin64, 1, kMin64 + 1, kMin64, kMin64},
        {-5, kMax64, kMax64 - 5, kMin64, kMin64},
        {int64_t{1} << 62, 2, (int64_t{1} << 62) + 2, (int64_t{1} << 62) - 2, kMax64},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + ", " + std::to_string(c.b));
        EXPECT_EQ(SaturatingAdd(c.a, c.b), c.sum);
        EXPECT_EQ(SaturatingSub(c.a, c.b), c.difference);
        EXPECT_EQ(SaturatingMul(c.a, c.b), c.product);
    }
}

TEST(SaturatingTest, ThirtyTwoBitCountersStopToo) {
    EXPECT_EQ(SaturatingAdd(kMax32, 1), kMax32);
    EXPECT_EQ(SaturatingAdd(kMin32, -1), kMin32);
    EXPECT_EQ(SaturatingSub(kMin32, 1), kMin32);
    EXPECT_EQ(SaturatingMul(kMax32, 3), kMax32);
    // The sign of the true product picks the limit.
    EXPECT_EQ(SaturatingMul(kMax32, -3), kMin32);
    EXPECT_EQ(SaturatingAdd(kMax32 - 1, 1), kMax32);
}

TEST(SaturatingTest, ACastClampsIntoTheNarrowerRange) {
    EXPECT_EQ(SaturatingCast<int32_t>(kMax64), kMax32);
    EXPECT_EQ(SaturatingCast<int32_t>(kMin64), kMin32);
    EXPECT_EQ(SaturatingCast<int32_t>(int64_t{-7}), -7);
    EXPECT_EQ(SaturatingCast<int64_t>(std::numeric_limits<uint64_t>::max()), kMax64);
    // A plain conversion would wrap -1 to the largest uint32_t; the cast gives the nearest value
    // in range.
    EXPECT_EQ(SaturatingCast<uint32_t>(-1), 0u);
}

}  // namespace
}  // namespace engine
