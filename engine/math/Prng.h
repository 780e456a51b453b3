#pragma once
#include <cstdint>
#include <vector>

namespace engine {

// A seedable generator owned by game code that must replay (level generation, draws): the same
// seed gives the same sequence on every platform, and its state can be saved and resumed.
// xoshiro256** seeded through splitmix64.
class Prng {
public:
    explicit Prng(uint64_t seed);
    // Seeded from the clock, for runs that need no replay.
    static Prng FromClock();

    // Uniform in [0, 2^31).
    int32_t Next();
    // Uniform in [0, maxExclusive); 0 when maxExclusive <= 0.
    int32_t Next(int32_t maxExclusive);
    // Uniform in [min, maxExclusive); min when maxExclusive <= min.
    int32_t Next(int32_t min, int32_t maxExclusive);
    // Uniform in [0, 1).
    double NextDouble();

    std::vector<uint8_t> SaveState() const;
    // False, leaving `out` unchanged, when the bytes are not a saved state.
    static bool RestoreState(const std::vector<uint8_t>& bytes, Prng& out);

    friend bool operator==(const Prng&, const Prng&) = default;

private:
    Prng() = default;
    uint64_t NextU64();
    uint64_t Below(uint64_t bound);

    uint64_t s_[4] = {};
};

}  // namespace engine
