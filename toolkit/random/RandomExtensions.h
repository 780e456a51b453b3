#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/math/Prng.h"

namespace toolkit {

// The draws level construction makes on its seeded generator. Each operation documents how many
// draws it takes, because replays depend on the sequence staying the same.
class RandomExtensions {
public:
    // One NextDouble draw.
    static bool Bool(engine::Prng& random);

    // Uniform over the two ends and everything between, in either order; no draw when a == b.
    // Spans of up to 2^31 values take one Next draw: lo + Next() mod span. Wider ones take two
    // draws per try, tried again while the value falls beyond the span.
    static int32_t MinMax(engine::Prng& random, int32_t a, int32_t b);
    // min + (max - min) * one NextDouble draw, in double precision.
    static float MinMax(engine::Prng& random, float min, float max);

    // 0 .. listCount - 1. An empty list has no index: -1, and no draw is taken.
    static int32_t ListIndex(engine::Prng& random, int32_t listCount);
    template <class Collection>
    static int32_t ListIndex(engine::Prng& random, const Collection& collection) {
        return ListIndex(random, static_cast<int32_t>(collection.size()));
    }
    // A uniformly chosen element; the element type's default (none) for an empty list.
    template <class T>
    static T ListElem(engine::Prng& random, const std::vector<T>& list) {
        const int32_t index = ListIndex(random, list);
        return index < 0 ? T{} : list[static_cast<size_t>(index)];
    }

    // The generator's whole state, and a generator that continues exactly where the saved one was.
    static std::vector<uint8_t> Save(const engine::Prng& random);
    // Bytes that are not a saved state give a freshly seeded generator, with an error logged.
    static engine::Prng Restore(const std::vector<uint8_t>& state);
};

}  // namespace toolkit
