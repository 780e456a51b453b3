#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

// A stretch of text drawn one way.
struct TextRun {
    std::string text;  // UTF-8
    Color color;
    bool bold = false;
    float size = 0;

    friend bool operator==(const TextRun&, const TextRun&) = default;
};

// Splits markup into runs: <color=#rrggbb> (or #rrggbbaa, quotes allowed) ... </color>,
// <b> ... </b>, <size=N> ... </size>, nested freely. Anything that is not one of these tags,
// an unmatched closing tag included, stays in the text as written.
std::vector<TextRun> ParseRichText(std::string_view markup, const TextRun& base);

}  // namespace engine
