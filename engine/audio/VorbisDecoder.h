#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/audio/AudioPcm.h"

namespace engine {

// Decodes a whole Ogg Vorbis stream (mono or stereo) into memory; our clips are short effects and
// loops, so nothing is streamed.
std::optional<AudioPcm> DecodeVorbis(std::span<const uint8_t> bytes, std::string& error);

}  // namespace engine
