#include "engine/math/Random.h"

#include <chrono>

namespace engine {

namespace {

// Knuth's multiplier spreads a 32-bit seed over the four words of xorshift128.
Random::State StateFromSeed(uint32_t seed) {
    Random::State s;
    s.s0 = seed;
    s.s1 = s.s0 * 1812433253u + 1u;
    s.s2 = s.s1 * 1812433253u + 1u;
    s.s3 = s.s2 * 1812433253u + 1u;
    return s;
}

// Unseeded runs still differ from one another; tests and replays call InitState.
Random::State& CurrentState() {
    static Random::State state =
        StateFromSeed(static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return state;
}

// xorshift128: fast, small state, good enough for effects.
uint32_t NextBits() {
    Random::State& s = CurrentState();
    uint32_t t = s.s0 ^ (s.s0 << 11);
    s.s0 = s.s1;
    s.s1 = s.s2;
    s.s2 = s.s3;
    s.s3 = s.s3 ^ (s.s3 >> 19) ^ t ^ (t >> 8);
    return s.s3;
}

}  // namespace

void Random::InitState(uint32_t seed) { CurrentState() = StateFromSeed(seed); }

Random::State Random::GetState() { return CurrentState(); }

void Random::SetState(const State& state) {
    // xorshift never leaves the all-zero state; treat it as seed 0 rather than a stuck generator.
    CurrentState() = (state == State{}) ? StateFromSeed(0) : state;
}

float Random::value() {
    constexpr uint32_t kMask = (1u << 23) - 1;
    return static_cast<float>(NextBits() & kMask) / static_cast<float>(kMask);
}

float Random::Range(float min, float max) { return Mathf::LerpUnclamped(min, max, value()); }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(min + static_cast<int64_t>((static_cast<uint64_t>(NextBits()) * span) >> 32));
}

Vector2 Random::insideUnitCircle() {
    float angle = value() * 2.0f * Mathf::PI;
    float radius = std::sqrt(value());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

Vector3 Random::onUnitSphere() {
    float z = Range(-1.0f, 1.0f);
    float angle = value() * 2.0f * Mathf::PI;
    float ring = std::sqrt(Mathf::Max(0.0f, 1.0f - z * z));
    return {ring * std::cos(angle), ring * std::sin(angle), z};
}

Vector3 Random::insideUnitSphere() { return onUnitSphere() * std::cbrt(value()); }

Quaternion Random::rotation() {
    // Shoemake's uniform rotation from three uniform numbers.
    float u1 = value(), u2 = value() * 2.0f * Mathf::PI, u3 = value() * 2.0f * Mathf::PI;
    float a = std::sqrt(1.0f - u1), b = std::sqrt(u1);
    return Quaternion{a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)}.normalized();
}

}  // namespace engine
