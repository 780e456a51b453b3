/*
 * Pins down the results of the random helpers and also how many raw draws each one takes. The draw
 * count matters because a generator's later values depend on it: one draw more or less shifts a
 * replayed sequence. Tests therefore copy the generator by value and compare it, or a twin stepped
 * by hand, with the one the helper used. Fixed seeds make the statistical checks repeat exactly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "toolkit/random/RandomExtensions.h"
#include "toolkit/random/RandomState.h"

using engine::Prng;
using toolkit::RandomExtensions;

namespace {

// How many raw draws a call took, measured against a twin generator.
int DrawsTaken(const Prng& before, const Prng& after) {
    // Compares before each step, so 0 means the generator was not touched and 7 is the highest
    // count it can report; -1 means no match within that range.
    Prng twin = before;
    for (int draws = 0; draws < 8; ++draws) {
        if (twin == after) return draws;
        twin.Next();
    }
    return -1;
}

// a and b go in as written, possibly reversed; values is the exact set that must turn up, and
// draws the raw draws per call. A range of one value needs none.
struct IntRangeCase {
    int32_t a, b;
    std::set<int32_t> values;
    int draws;
};

TEST(RandomExtensionsTest, IntegerMinMaxCoversBothEndsInEitherOrder) {
    const IntRangeCase cases[] = {
        {3, 3, {3}, 0},
        {5, 2, {2, 3, 4, 5}, 1},
        {2, 5, {2, 3, 4, 5}, 1},
        {-1, 1, {-1, 0, 1}, 1},
    };
    for (const IntRangeCase& c : cases) {
        Prng random(7);
        std::set<int32_t> seen;
        for (int i = 0; i < 200; ++i) {
            const Prng before = random;
            seen.insert(RandomExtensions::MinMax(random, c.a, c.b));
            ASSERT_EQ(DrawsTaken(before, random), c.draws) << c.a << ".." << c.b;
        }
        EXPECT_EQ(seen, c.values) << c.a << ".." << c.b;
    }
}

TEST(RandomExtensionsTest, IntegerMinMaxOverUpTo2To31ValuesIsOneDrawModuloTheSpan) {
    // Recorded level sequences replay through this form, up to its widest span.
    const int32_t cases[][2] = {{2, 5}, {1000, -1000}, {0, INT32_MAX}, {INT32_MIN, -1}, {-1, INT32_MAX - 1}};
    for (const auto& [a, b] : cases) {
        Prng random(11);
        Prng twin = random;
        const int64_t lo = std::min(a, b);
        // Widened to 64 bits because the span of 0..INT32_MAX is 2^31, one more than int32_t can
        // hold. For {1000, -1000}, lo is -1000 and the span 2001.
        const int64_t span = int64_t{std::max(a, b)} - lo + 1;
        for (int i = 0; i < 100; ++i) {
            ASSERT_EQ(RandomExtensions::MinMax(random, a, b), lo + twin.Next() % span) << a << ".." << b;
            ASSERT_EQ(random, twin);
        }
    }
}

TEST(RandomExtensionsTest, IntegerMinMaxOverWiderSpansIsUniformOverAllOfThem) {
    // One 31-bit draw reached only the first 2^31 values: INT32_MIN..INT32_MAX gave negatives only.
    const int32_t cases[][2] = {{INT32_MIN, INT32_MAX}, {INT32_MAX, INT32_MIN / 2}, {INT32_MIN, 0}};
    constexpr int kDraws = 100000;
    for (const auto& [a, b] : cases) {
        Prng random(11);
        const int64_t lo = std::min(a, b);
        const int64_t span = int64_t{std::max(a, b)} - lo + 1;
        int quarters[4] = {};
        for (int i = 0; i < kDraws; ++i) {
            const int64_t offset = int64_t{RandomExtensions::MinMax(random, a, b)} - lo;
            ASSERT_GE(offset, 0) << a << ".." << b;
            ASSERT_LT(offset, span) << a << ".." << b;
            // Maps the offset to a quarter from 0 to 3: with a span of 2^32, an offset of 2^31
            // gives 2^33 / 2^32 = 2. The product needs the 64-bit type.
            ++quarters[offset * 4 / span];
        }
        // 1% is over seven standard deviations of a fair count.
        for (int q = 0; q < 4; ++q) {
            EXPECT_NEAR(quarters[q], kDraws / 4, kDraws / 100) << a << ".." << b << " quarter " << q;
        }
    }
}

TEST(RandomExtensionsTest, FloatMinMaxScalesOneDoubleDraw) {
    Prng random(3);
    Prng twin = random;
    for (int i = 0; i < 50; ++i) {
        const float v = RandomExtensions::MinMax(random, 2.0f, -4.0f);
        // The first argument is the start and the second the far end, even when reversed: a draw
        // of 0.5 gives 2 - 3 = -1. A draw of 0 gives the start itself, while the far end stays out
        // of reach.
        EXPECT_FLOAT_EQ(v, static_cast<float>(2.0 + (-6.0) * twin.NextDouble()));
        EXPECT_LE(v, 2.0f);
        EXPECT_GT(v, -4.0f);
    }
    EXPECT_EQ(random, twin);
}

TEST(RandomExtensionsTest, BoolIsOneDrawAndGivesBothAnswers) {
    Prng random(5);
    int trues = 0;
    for (int i = 0; i < 1000; ++i) {
        const Prng before = random;
        trues += RandomExtensions::Bool(random) ? 1 : 0;
        ASSERT_EQ(DrawsTaken(before, random), 1);
    }
    // A fair count of 1000 has a standard deviation near 16, so these limits lie more than six of
    // them from 500.
    EXPECT_GT(trues, 400);
    EXPECT_LT(trues, 600);
}

TEST(RandomExtensionsTest, ListIndexOfOneIsAlwaysZeroAndTakesNoDraw) {
    Prng random(9);
    const Prng before = random;
    for (int i = 0; i < 20; ++i) EXPECT_EQ(RandomExtensions::ListIndex(random, 1), 0);
    EXPECT_EQ(random, before);
}

TEST(RandomExtensionsTest, ListIndexAndElemCoverTheList) {
    Prng random(13);
    const std::vector<std::string> list{"a", "b", "c"};
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        const int32_t index = RandomExtensions::ListIndex(random, list);
        ASSERT_GE(index, 0);
        ASSERT_LT(index, 3);
        seen.insert(RandomExtensions::ListElem(random, list));
    }
    EXPECT_EQ(seen, (std::set<std::string>{"a", "b", "c"}));
}

// Without elements the index is -1 and the element a default value of its type, here an empty
// string or a null pointer. No draw is taken, so the sequence is not shifted.
TEST(RandomExtensionsTest, AnEmptyListHasNoIndexAndNoElement) {
    Prng random(17);
    const Prng before = random;
    EXPECT_EQ(RandomExtensions::ListIndex(random, 0), -1);
    EXPECT_EQ(RandomExtensions::ListElem(random, std::vector<std::string>{}), "");
    EXPECT_EQ(RandomExtensions::ListElem(random, std::vector<int*>{}), nullptr);
    EXPECT_EQ(random, before);
}

TEST(RandomExtensionsTest, RestoreContinuesTheSavedSequence) {
    Prng random(21);
    // Moves past the seed's first values, so that a restore that merely started over would be
    // caught. The state is saved before the expected values are drawn, as drawing them advances
    // random.
    for (int i = 0; i < 5; ++i) random.Next();
    const toolkit::RandomState saved(RandomExtensions::Save(random));

    std::vector<int32_t> expected;
    for (int i = 0; i < 10; ++i) expected.push_back(RandomExtensions::MinMax(random, 0, 1000));

    Prng restored = RandomExtensions::Restore(saved.State);
    std::vector<int32_t> resumed;
    for (int i = 0; i < 10; ++i) resumed.push_back(RandomExtensions::MinMax(restored, 0, 1000));
    EXPECT_EQ(resumed, expected);
}

TEST(RandomExtensionsTest, RestoringForeignBytesLogsAndStillGivesAGenerator) {
    engine::LogCapture capture;
    Prng fresh = RandomExtensions::Restore({1, 2, 3});
    EXPECT_TRUE(capture.Contains(
        "RandomExtensions.Restore: the bytes are not a saved generator state; using a new generator"));
    // Only the range can be checked, because the test sets no seed for the replacement generator.
    const int32_t v = RandomExtensions::MinMax(fresh, 1, 6);
    EXPECT_GE(v, 1);
    EXPECT_LE(v, 6);
}

}  // namespace
