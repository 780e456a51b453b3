#include "toolkit/random/RandomExtensions.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace toolkit {

namespace {

// Next draws 31 bits: one draw reaches at most this many values.
constexpr int64_t kOneDrawSpan = int64_t{1} << 31;

// Uniform in [0, span) for spans up to 2^32: 32 bits from two draws, and a value beyond the span
// is drawn again rather than folded back, so no value is favoured. More than half the tries land.
int64_t DrawBelow(engine::Prng& random, int64_t span) {
    for (;;) {
        const int64_t high = random.Next() >> 15;
        const int64_t low = random.Next() >> 15;
        const int64_t bits = high << 16 | low;
        if (bits < span) return bits;
    }
}

}  // namespace

bool RandomExtensions::Bool(engine::Prng& random) { return random.NextDouble() >= 0.5; }

int32_t RandomExtensions::MinMax(engine::Prng& random, int32_t a, int32_t b) {
    if (a == b) return a;
    // 64-bit so that the widest ranges neither overflow nor divide by zero.
    const int64_t lo = std::min(a, b);
    const int64_t span = int64_t{std::max(a, b)} - lo + 1;
    // Replays rely on the one-draw form; it cannot reach past 2^31 values, so wider spans draw more.
    if (span <= kOneDrawSpan) return static_cast<int32_t>(lo + random.Next() % span);
    return static_cast<int32_t>(lo + DrawBelow(random, span));
}

float RandomExtensions::MinMax(engine::Prng& random, float min, float max) {
    return static_cast<float>(min + (static_cast<double>(max) - min) * random.NextDouble());
}

int32_t RandomExtensions::ListIndex(engine::Prng& random, int32_t listCount) {
    if (listCount <= 0) return -1;
    return MinMax(random, 0, listCount - 1);
}

std::vector<uint8_t> RandomExtensions::Save(const engine::Prng& random) { return random.SaveState(); }

engine::Prng RandomExtensions::Restore(const std::vector<uint8_t>& state) {
    engine::Prng restored = engine::Prng::FromClock();
    if (!engine::Prng::RestoreState(state, restored)) {
        engine::Log::Error("RandomExtensions.Restore: the bytes are not a saved generator state; using a new generator");
    }
    return restored;
}

}  // namespace toolkit
