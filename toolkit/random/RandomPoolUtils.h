#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Prng.h"

namespace toolkit {

// Weighted draws over lists of RandomPoolElement (or of records derived from it).
class RandomPoolUtils {
public:
    // Every weight counts here, zero and negative ones included.
    template <class E>
    static int32_t getPoolMaxValue(const std::vector<E>& pool) {
        int32_t total = 0;
        for (const E& entry : pool) total += entry.weight;
        return total;
    }

    // One draw of 0..total (both ends), then the first entry whose running sum of positive weights
    // reaches it. The draw can be 0, which gives the first positive entry one extra chance in
    // total + 1; replays depend on keeping it so. None when no entry has a positive weight.
    template <class E>
    static auto DrawElementFromPool(engine::Prng& random, const std::vector<E>& pool) -> decltype(E::element) {
        const int32_t total = getPoolMaxValue(pool);
        const int32_t r = random.Next(0, total + 1);
        int32_t sum = 0;
        for (const E& entry : pool) {
            if (entry.weight <= 0) continue;
            sum += entry.weight;
            if (sum >= r) return entry.element;
        }
        return {};
    }
};

}  // namespace toolkit
