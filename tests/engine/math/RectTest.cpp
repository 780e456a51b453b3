/*
 * Pins the edge rules of Rect: minimum edges belong to it, maximum edges do not, and negative
 * sizes extend towards smaller coordinates.
 */
#include <gtest/gtest.h>

#include "engine/math/Rect.h"

namespace engine {
namespace {

TEST(Rect, ContainsIncludesMinimumEdgesOnly) {
    Rect r{10, 20, 100, 50};
    EXPECT_TRUE(r.Contains({10, 20}));
    EXPECT_TRUE(r.Contains({109.9f, 69.9f}));
    EXPECT_FALSE(r.Contains({110, 30}));
    EXPECT_FALSE(r.Contains({50, 70}));
    EXPECT_FALSE(r.Contains({9.9f, 30}));
    EXPECT_EQ(r.center(), (Vector2{60, 45}));
}

TEST(Rect, NegativeSizesStillHaveMinimumAndMaximum) {
    // A width of -4 from x = 10 spans 6 to 10, and a height of -2 spans 8 to 10.
    Rect r{10, 10, -4, -2};
    EXPECT_EQ(r.min(), (Vector2{6, 8}));
    EXPECT_EQ(r.max(), (Vector2{10, 10}));
    EXPECT_TRUE(r.Contains({7, 9}));
    EXPECT_EQ(Rect::MinMaxRect(6, 8, 10, 10), (Rect{6, 8, 4, 2}));
}

TEST(Rect, OverlapsNeedsSharedArea) {
    Rect r{0, 0, 10, 10};
    EXPECT_TRUE(r.Overlaps({5, 5, 10, 10}));
    EXPECT_FALSE(r.Overlaps({10, 0, 5, 5}));  // touching edges only
    EXPECT_FALSE(r.Overlaps({-6, 0, 5, 5}));
}

}  // namespace
}  // namespace engine
