#include "engine/audio/Decibels.h"

#include <cmath>

namespace engine {

float DecibelsToGain(float decibels) {
    if (!(decibels > kSilentDecibels)) return 0.0f;  // NaN is silent too
    return std::pow(10.0f, decibels / 20.0f);
}

}  // namespace engine
