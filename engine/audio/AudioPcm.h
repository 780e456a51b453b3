#pragma once
#include <cstdint>
#include <vector>

namespace engine {

// Decoded sound: interleaved signed 16-bit frames, the one format every backend takes.
struct AudioPcm {
    int channels = 0;
    int frequency = 0;
    std::vector<int16_t> samples;  // channels × frames values
};

}  // namespace engine
