#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The few UTF-8 helpers the UI needs: texts are stored as UTF-8 and drawn as code points.
namespace utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

// Malformed bytes come out as U+FFFD, one per bad byte, so a broken string still shows its length.
std::vector<char32_t> Decode(std::string_view text);
void Append(std::string& out, char32_t codePoint);
// Removes the last whole code point (what a backspace erases).
void PopBack(std::string& text);
size_t CodePointCount(std::string_view text);

}  // namespace utf8
}  // namespace engine
