/*
 * Produces a repeatable stream of 64-bit numbers and shapes it into bounded integers and doubles.
 * Each draw goes through NextU64, which advances the four state words, so adding or reordering
 * draws changes everything a seed yields afterwards.
 */
#include "engine/math/Prng.h"

#include <chrono>

namespace engine {

namespace {

// Marks saved states so foreign bytes are refused rather than resumed as garbage.
constexpr uint8_t kStateTag = 0x58;
constexpr size_t kStateSize = 1 + 4 * 8;

uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint64_t RotateLeft(uint64_t v, int k) { return (v << k) | (v >> (64 - k)); }

}  // namespace

Prng::Prng(uint64_t seed) {
    // SplitMix advances the local seed by reference, so each word gets a different value.
    for (uint64_t& word : s_) word = SplitMix(seed);
}

Prng Prng::FromClock() {
    return Prng(static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

uint64_t Prng::NextU64() {
    uint64_t result = RotateLeft(s_[1] * 5, 7) * 9;
    // Taken before s_[1] changes; the order of the following updates is part of the sequence.
    uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = RotateLeft(s_[3], 45);
    return result;
}

uint64_t Prng::Below(uint64_t bound) {
    // Rejects the few low draws that would make some results more likely than others.
    uint64_t threshold = (0 - bound) % bound;
    for (;;) {
        uint64_t r = NextU64();
        // With bound 10 the threshold is 6: dropping draws 0 to 5 leaves a count divisible by 10.
        // The bound must not be 0.
        if (r >= threshold) return r % bound;
    }
}

int32_t Prng::Next() { return static_cast<int32_t>(NextU64() >> 33); }

int32_t Prng::Next(int32_t maxExclusive) { return Next(0, maxExclusive); }

int32_t Prng::Next(int32_t min, int32_t maxExclusive) {
    // An empty range makes no draw, so the state does not advance.
    if (maxExclusive <= min) return min;
    // Widened first because the full int32 range spans 4294967295, too large for int32_t.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    return static_cast<int32_t>(min + static_cast<int64_t>(Below(span)));
}

// Keeps the top 53 bits, which a double holds exactly, so the result cannot round up to 1.
double Prng::NextDouble() { return static_cast<double>(NextU64() >> 11) * 0x1.0p-53; }

std::vector<uint8_t> Prng::SaveState() const {
    std::vector<uint8_t> bytes;
    bytes.reserve(kStateSize);
    bytes.push_back(kStateTag);
    // Low byte first by shifting, so the bytes do not depend on the machine's byte order.
    for (uint64_t word : s_)
        for (int i = 0; i < 8; ++i) bytes.push_back(static_cast<uint8_t>(word >> (8 * i)));
    return bytes;
}

bool Prng::RestoreState(const std::vector<uint8_t>& bytes, Prng& out) {
    if (bytes.size() != kStateSize || bytes[0] != kStateTag) return false;
    // Starts with zeroed words, which the OR below relies on.
    Prng restored;
    for (int w = 0; w < 4; ++w)
        for (int i = 0; i < 8; ++i) restored.s_[w] |= static_cast<uint64_t>(bytes[1 + w * 8 + i]) << (8 * i);
    // xoshiro is stuck forever in the all-zero state, which no seed can produce.
    if (restored == Prng()) return false;
    out = restored;
    return true;
}

}  // namespace engine
