/*
 * Tests Random, whose static calls all work on shared state. Each test therefore seeds or sets
 * that state before drawing, and the results depend on the order of the draws after that.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/math/Random.h"

namespace engine {
namespace {

std::vector<float> Draw(int count) {
    std::vector<float> values;
    for (int i = 0; i < count; ++i) values.push_back(Random::value());
    return values;
}

TEST(Random, SameSeedGivesTheSameSequence) {
    Random::InitState(42);
    std::vector<float> first = Draw(20);
    Random::InitState(42);
    EXPECT_EQ(Draw(20), first);
    Random::InitState(43);
    EXPECT_NE(Draw(20), first);
}

TEST(Random, SavedStateResumesTheSequence) {
    Random::InitState(7);
    Draw(5);
    // Taken five draws in, so resuming must return to the middle of the sequence and not to the
    // seed.
    Random::State saved = Random::GetState();
    std::vector<float> next = Draw(10);
    Random::SetState(saved);
    EXPECT_EQ(Draw(10), next);
}

TEST(Random, AllZeroStateDoesNotGetStuck) {
    // Generators built from shifts and xors can never leave an all-zero state by themselves. A
    // stuck one would repeat a single value and leave the set with one element.
    Random::SetState({});
    std::set<float> values;
    for (float v : Draw(10)) values.insert(v);
    EXPECT_GT(values.size(), 1u);
}

TEST(Random, IntRangeExcludesMaxAndCoversTheRest) {
    Random::InitState(1);
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) {
        int v = Random::Range(-1, 3);
        ASSERT_GE(v, -1);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{-1, 0, 1, 2}));
    EXPECT_EQ(Random::Range(5, 5), 5);
    // A reversed range gives its first argument.
    EXPECT_EQ(Random::Range(5, 2), 5);
}

TEST(Random, FloatRangesAndShapesStayInBounds) {
    Random::InitState(2);
    for (int i = 0; i < 1000; ++i) {
        float v = Random::value();
        ASSERT_GE(v, 0.0f);
        // Unlike the integer range, the float range may include its upper bound.
        ASSERT_LE(v, 1.0f);
        float r = Random::Range(-2.0f, 3.0f);
        ASSERT_GE(r, -2.0f);
        ASSERT_LE(r, 3.0f);
        // The slack absorbs rounding in the length of points close to the rim.
        ASSERT_LE(Random::insideUnitCircle().magnitude(), 1.0f + 1e-6f);
        ASSERT_LE(Random::insideUnitSphere().magnitude(), 1.0f + 1e-6f);
        ASSERT_NEAR(Random::onUnitSphere().magnitude(), 1.0f, 1e-5f);
        Quaternion q = Random::rotation();
        ASSERT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }
}

}  // namespace
}  // namespace engine
