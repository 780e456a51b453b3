#pragma once

namespace engine {

// Mixer volumes are in decibels: 0 dB leaves a sound as it is, −6 dB about halves it, and −80 dB
// or lower is silence (the bottom of a mixer fader).
constexpr float kSilentDecibels = -80.0f;

float DecibelsToGain(float decibels);

}  // namespace engine
