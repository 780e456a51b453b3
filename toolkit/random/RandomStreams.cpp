/*
 * Builds the generators of the seeded streams. A run seed set through SeedRun reaches every
 * stream, and without one each generator starts from the clock.
 */
#include "toolkit/random/RandomStreams.h"

#include "engine/math/Random.h"
#include "engine/platform/LaunchOptions.h"

namespace toolkit {

engine::Prng RandomStreams::Generator(RandomStream stream) {
    const std::optional<uint64_t> seed = engine::LaunchOptions::seed;
    return seed ? Generator(stream, *seed) : engine::Prng::FromClock();
}

engine::Prng RandomStreams::Generator(RandomStream stream, uint64_t seed) {
    if (stream == RandomStream::Level) return engine::Prng(seed);
    // The stream number offsets the scrambled seed, wrapping modulo 2^64: seed 0 gives Tree the
    // seed 2 and HudCoins 11.
    return engine::Prng(seed * 0x9E3779B97F4A7C15ull + static_cast<uint64_t>(stream));
}

void RandomStreams::SeedRun(std::optional<uint64_t> seed) {
    engine::LaunchOptions::seed = seed;
    if (seed) engine::Random::InitState(static_cast<uint32_t>(*seed));
}

std::string_view RandomStreams::Name(RandomStream stream) {
    for (const RandomStreamEntry& entry : kRandomStreams) {
        if (entry.stream == stream) return entry.name;
    }
    return "?";
}

}  // namespace toolkit
