#include "toolkit/random/RandomExtensions.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace toolkit {

bool RandomExtensions::Bool(engine::Prng& random) { return random.NextDouble() >= 0.5; }

int32_t RandomExtensions::MinMax(engine::Prng& random, int32_t a, int32_t b) {
    if (a == b) return a;
    // 64-bit so that the widest ranges neither overflow nor divide by zero.
    const int64_t lo = std::min(a, b);
    const int64_t hi = std::max(a, b);
    return static_cast<int32_t>(lo + random.Next() % (hi - lo + 1));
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
