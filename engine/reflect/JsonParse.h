#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Deeper documents are refused: ours stay below 20 levels, and copying or comparing JSON recurses.
inline constexpr size_t kMaxJsonDepth = 128;

// Reads a whole JSON text without throwing. On failure returns false with `error` in the loaders'
// form, the path inside the document first where it is known:
//   "levels[3].scoreToNext: expected a number within range, got 1e400"
//   "children[0].children[0]: expected at most 128 levels of nesting"
//   "invalid JSON: parse error at line 2, column 1: syntax error while parsing object - ..."
bool ParseJson(std::string_view text, nlohmann::json& document, std::string& error);

}  // namespace engine
