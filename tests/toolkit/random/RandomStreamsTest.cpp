/*
 * Checks that a run seed and a stream together fix a generator's output: the same pair repeats its
 * numbers, while another seed or another stream gives different ones. Sequences are compared by
 * their first eight draws, which Draws collects. SeedRun changes state shared by the whole
 * process, so the test that uses it clears the seed at its end.
 */
#include "toolkit/random/RandomStreams.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/math/Random.h"
#include "engine/platform/LaunchOptions.h"

namespace {

using toolkit::RandomStream;
using toolkit::RandomStreams;

// The generator is taken by value, so drawing advances this copy and not one the caller may hold.
std::vector<int32_t> Draws(engine::Prng generator) {
    std::vector<int32_t> draws;
    for (int i = 0; i < 8; ++i) draws.push_back(generator.Next());
    return draws;
}

TEST(RandomStreamsTest, EachStreamDrawsItsOwnSequenceAndTheSameOneForTheSameSeed) {
    std::vector<std::vector<int32_t>> seen;
    for (const toolkit::RandomStreamEntry& entry : toolkit::kRandomStreams) {
        const std::vector<int32_t> draws = Draws(RandomStreams::Generator(entry.stream, 42));
        EXPECT_EQ(draws, Draws(RandomStreams::Generator(entry.stream, 42))) << entry.name;
        EXPECT_NE(draws, Draws(RandomStreams::Generator(entry.stream, 43))) << entry.name;
        // Comparing with the streams already seen covers each pair in the table once.
        for (const auto& other : seen) EXPECT_NE(draws, other) << entry.name;
        seen.push_back(draws);
    }
}

// Seeds noted down in bug reports and tests keep building the same levels and the same cohorts.
TEST(RandomStreamsTest, StreamsKeepTheSequencesTheyHadBeforeTheTable) {
    EXPECT_EQ(Draws(RandomStreams::Generator(RandomStream::Level, 7)), Draws(engine::Prng(7)));
    // The unsigned product wraps modulo 2^64, which C++ defines, so the expected seed is the same
    // on every platform.
    EXPECT_EQ(Draws(RandomStreams::Generator(RandomStream::Tree, 7)),
              Draws(engine::Prng(7 * 0x9E3779B97F4A7C15ull + 2)));
}

TEST(RandomStreamsTest, SeedingTheRunSeedsEveryStreamAndTheEnginesSharedSource) {
    RandomStreams::SeedRun(5);
    const std::vector<int32_t> hud = Draws(RandomStreams::Generator(RandomStream::HudCoins));
    const float effect = engine::Random::value();
    // Seeding with 5 again must rewind both sources; without it, value() below would return the
    // next number of its sequence.
    RandomStreams::SeedRun(5);
    EXPECT_EQ(hud, Draws(RandomStreams::Generator(RandomStream::HudCoins)));
    EXPECT_EQ(effect, engine::Random::value());
    // An empty seed clears the stored one, so tests that run later do not inherit 5.
    RandomStreams::SeedRun(std::nullopt);
    EXPECT_FALSE(engine::LaunchOptions::seed.has_value());
}

TEST(RandomStreamsTest, StreamsAreNamedForReplaysAndLogs) {
    EXPECT_EQ(RandomStreams::Name(RandomStream::Cohort), "cohort");
    EXPECT_EQ(RandomStreams::Name(RandomStream::TreeCoins), "tree-coins");
}

}  // namespace
