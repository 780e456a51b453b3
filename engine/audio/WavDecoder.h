#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/audio/AudioPcm.h"

namespace engine {

// Reads a RIFF/WAVE file holding 8- or 16-bit PCM, mono or stereo. On failure `error` says what is
// wrong with the file ("no fmt chunk", "unsupported sample size: 24 bits").
std::optional<AudioPcm> DecodeWav(std::span<const uint8_t> bytes, std::string& error);

}  // namespace engine
