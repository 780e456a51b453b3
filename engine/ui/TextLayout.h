#pragma once
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RichTextMarkup.h"

namespace engine {

class Font;

// Where the text sits in its rectangle (stored as 0..8, upper-left first, row by row).
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

struct TextSettings {
    Font* font = nullptr;
    float fontSize = 36;
    Color color = Color::white();
    bool bold = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrap = true;   // break lines at the box's width; otherwise lines run past it
    float lineSpacing = 1;  // times the font's line height
    bool richText = false;  // read the markup of ParseRichText
};

// One letter placed: its pen position on the baseline, from the box's top-left corner, x right and
// y down, in the same units as the font size.
struct PlacedGlyph {
    char32_t codePoint;
    Font* font;  // the face it is drawn with (the bold one for bold runs)
    float size;
    Vector2 pen;
    Color color;
};

struct TextLine {
    size_t firstGlyph = 0;
    size_t glyphCount = 0;
    float width = 0;     // trailing spaces not counted
    float top = 0;       // y of the line's top, down from the box's top
    float height = 0;
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;  // spaces and line breaks are not included
    std::vector<TextLine> lines;
    Vector2 size;                     // the widest line and the height of all lines
};

// Breaks `text` into lines inside a box of `boxSize` and aligns them. Lines break at spaces when a
// word would pass the width, inside a word only when the word alone is too wide, and always at '\n'.
TextLayout LayoutText(std::string_view text, const TextSettings& settings, Vector2 boxSize);

}  // namespace engine
