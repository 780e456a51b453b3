/*
 * Exercises the seeded generator, mostly by comparing whole runs of values taken with Draw. The
 * tests cover replay from a seed, resuming from saved state, refusal of malformed state bytes and
 * the limits of each range. Every generator is a local object, so the tests share no state.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/math/Prng.h"

namespace engine {
namespace {

std::vector<int32_t> Draw(Prng& prng, int count) {
    std::vector<int32_t> values;
    for (int i = 0; i < count; ++i) values.push_back(prng.Next(1000));
    return values;
}

TEST(Prng, SameSeedGivesTheSameSequence) {
    Prng a(12345), b(12345), c(12346);
    std::vector<int32_t> first = Draw(a, 50);
    EXPECT_EQ(Draw(b, 50), first);
    EXPECT_NE(Draw(c, 50), first);
}

// Saved levels replay from seeds: a change here changes every generated level.
TEST(Prng, SequenceForAKnownSeedIsPinned) {
    Prng prng(2024);
    EXPECT_EQ(Draw(prng, 8), (std::vector<int32_t>{518, 693, 441, 811, 463, 397, 312, 556}));
}

TEST(Prng, RestoredStateContinuesTheExactSequence) {
    Prng prng(99);
    Draw(prng, 7);
    prng.NextDouble();
    std::vector<uint8_t> saved = prng.SaveState();
    std::vector<int32_t> expected = Draw(prng, 20);
    double expectedDouble = prng.NextDouble();

    // Seeded differently, so a match must come from the restored bytes and not from the seed.
    Prng restored(1);
    ASSERT_TRUE(Prng::RestoreState(saved, restored));
    EXPECT_EQ(Draw(restored, 20), expected);
    EXPECT_EQ(restored.NextDouble(), expectedDouble);
}

TEST(Prng, BadBytesAreRefusedAndLeaveTheGeneratorAlone) {
    std::vector<uint8_t> good = Prng(5).SaveState();
    std::vector<uint8_t> wrongTag = good;
    wrongTag[0] ^= 0xFF;
    std::vector<uint8_t> allZero(good.size(), 0);
    // Keeps the first byte that wrongTag flips, so the zeros in the remaining bytes are what sets
    // this case apart.
    allZero[0] = good[0];
    std::vector<uint8_t> truncated(good.begin(), good.end() - 1);
    std::vector<uint8_t> longer = good;
    longer.push_back(0);
    for (const auto& bytes : {std::vector<uint8_t>{}, truncated, longer, wrongTag, allZero}) {
        Prng target(77);
        EXPECT_FALSE(Prng::RestoreState(bytes, target)) << bytes.size() << " bytes";
        // A fresh generator with seed 77 is equal only if the failed restore changed nothing in
        // target.
        EXPECT_EQ(target, Prng(77));
    }
}

TEST(Prng, RangesHoldTheirBounds) {
    Prng prng(3);
    std::set<int32_t> seen;
    for (int i = 0; i < 2000; ++i) {
        ASSERT_GE(prng.Next(), 0);
        int32_t v = prng.Next(-2, 2);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 2);
        seen.insert(v);
        double d = prng.NextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
    }
    EXPECT_EQ(seen, (std::set<int32_t>{-2, -1, 0, 1}));
    EXPECT_EQ(prng.Next(5, 5), 5);
    // An empty or reversed range gives its lower bound, and a single limit of zero or less gives
    // 0.
    EXPECT_EQ(prng.Next(5, 1), 5);
    EXPECT_EQ(prng.Next(0), 0);
    EXPECT_EQ(prng.Next(-3), 0);
    // The width is 2^32 - 1, which does not fit in int32_t.
    int32_t wide = prng.Next(INT32_MIN, INT32_MAX);
    EXPECT_LT(wide, INT32_MAX);
}

}  // namespace
}  // namespace engine
