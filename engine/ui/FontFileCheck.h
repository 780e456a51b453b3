#pragma once
#include <cstdint>
#include <span>
#include <string>

namespace engine {

// stb_truetype trusts every offset and count in a font file, so a broken or hostile file reads
// far outside its bytes, trips its assertions or recurses forever. This reads everything
// stb_truetype will read for the calls our text makes (metrics, the character map, kerning,
// glyph outlines) and checks it against the file's size first. False with `error` set ("glyph 12
// runs past its data") when any of it does not hold.
bool CheckFontFile(std::span<const uint8_t> bytes, std::string& error);

}  // namespace engine
