/*
 * Sets text in a box in stages: Flatten turns it into measured letters, BreakLines cuts those into
 * index ranges, and LayoutText places the glyphs line by line from the top left. Alignment comes
 * last, as a shift of the finished lines, because it needs each line's width and the total height.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/ui/Font.h"
#include "engine/ui/Utf8.h"

namespace engine {
namespace {

struct StyledChar {
    char32_t cp;
    Font* font;
    float size;
    Color color;
    float advance;  // kerning with the letter before it included
};

std::vector<StyledChar> Flatten(std::string_view text, const TextSettings& s) {
    const TextRun base{"", s.color, s.bold, s.fontSize};
    const std::vector<TextRun> runs = s.richText ? ParseRichText(text, base) : std::vector<TextRun>{{std::string(text), s.color, s.bold, s.fontSize}};
    std::vector<StyledChar> chars;
    for (const TextRun& run : runs) {
        Font* face = run.bold ? s.font->boldFace() : s.font;
        for (char32_t cp : utf8::Decode(run.text)) {
            // Dropped so that "\r\n" makes a single break.
            if (cp == '\r') continue;
            const char32_t shown = cp == '\n' ? cp : face->Resolve(cp);
            float advance = shown == '\n' ? 0 : face->Advance(shown) * run.size;
            // Kerning is looked up within one face only, and not across a line break.
            if (!chars.empty() && chars.back().font == face && chars.back().cp != '\n' && shown != '\n') {
                advance += face->Kerning(chars.back().cp, shown) * run.size;
            }
            chars.push_back({shown, face, run.size, run.color, advance});
        }
    }
    return chars;
}

struct LineSpan {
    size_t begin, end;  // [begin, end) in the styled characters
};

// Greedy wrapping. With advances of 10 and a width of 50, "aa bbb" overflows at its last letter:
// the first line becomes [0, 2), the space at 2 belongs to neither line, and the next begins at 3
// with width 20 before that letter is added.
std::vector<LineSpan> BreakLines(const std::vector<StyledChar>& chars, bool wrap, float maxWidth) {
    std::vector<LineSpan> lines;
    size_t begin = 0;
    float width = 0;
    size_t lastSpace = SIZE_MAX;  // index of the last space on the current line
    for (size_t i = 0; i < chars.size(); ++i) {
        const StyledChar& c = chars[i];
        if (c.cp == '\n') {
            lines.push_back({begin, i});
            begin = i + 1;
            width = 0;
            lastSpace = SIZE_MAX;
            continue;
        }
        // Spaces never force a break, so they may hang past the edge. i > begin leaves at least
        // one letter on a line, however narrow the box.
        if (wrap && c.cp != ' ' && i > begin && width + c.advance > maxWidth) {
            if (lastSpace != SIZE_MAX) {
                lines.push_back({begin, lastSpace});
                begin = lastSpace + 1;
            } else {
                lines.push_back({begin, i});
                begin = i;
            }
            width = 0;
            // Letters after the space were already measured for the old line; they move down and
            // count again here.
            for (size_t k = begin; k < i; ++k) width += chars[k].advance;
            lastSpace = SIZE_MAX;
        }
        if (c.cp == ' ') lastSpace = i;
        width += c.advance;
    }
    // Pushed even when empty, so empty text has one line and a final '\n' opens another.
    lines.push_back({begin, chars.size()});
    return lines;
}

float AlignX(TextAnchor a) {
    // The anchors are stored row by row: MiddleRight is 5, so column 5 % 3 = 2 gives 1 here and
    // row 5 / 3 = 1 gives 0.5 in AlignY.
    const int column = static_cast<int>(a) % 3;
    return column * 0.5f;
}

float AlignY(TextAnchor a) {
    const int row = static_cast<int>(a) / 3;
    return std::min(row, 2) * 0.5f;
}

}  // namespace

TextLayout LayoutText(std::string_view text, const TextSettings& settings, Vector2 boxSize) {
    TextLayout layout;
    if (!settings.font) return layout;
    const std::vector<StyledChar> chars = Flatten(text, settings);
    float top = 0;
    for (const LineSpan& span : BreakLines(chars, settings.wordWrap, boxSize.x)) {
        // A line is as tall as its biggest letter; an empty one as the text's own size.
        float ascent = settings.font->ascent() * settings.fontSize;
        float height = settings.font->lineHeight() * settings.fontSize;
        // Lets the letters alone decide, so a line of small markup can be shorter than the text's
        // own size.
        if (span.end > span.begin) ascent = height = 0;
        TextLine line;
        line.firstGlyph = layout.glyphs.size();
        line.top = top;
        float pen = 0;
        float inked = 0;
        for (size_t i = span.begin; i < span.end; ++i) {
            const StyledChar& c = chars[i];
            ascent = std::max(ascent, c.font->ascent() * c.size);
            height = std::max(height, c.font->lineHeight() * c.size);
            pen += c.advance;
            // Moves on only at visible letters, which leaves trailing spaces out of the width.
            if (c.cp != ' ') inked = pen;
        }
        // A second pass, because the baseline depends on the tallest letter of the whole line.
        pen = 0;
        for (size_t i = span.begin; i < span.end; ++i) {
            const StyledChar& c = chars[i];
            // Recovers the kerning from the stored advance. With a plain advance of 20 and kerning
            // of -2, a letter at pen 50 is drawn at 48 and the pen moves to 68.
            const float kerning = c.advance - c.font->Advance(c.cp) * c.size;
            if (c.cp != ' ') layout.glyphs.push_back({c.cp, c.font, c.size, {pen + kerning, top + ascent}, c.color});
            pen += c.advance;
        }
        line.glyphCount = layout.glyphs.size() - line.firstGlyph;
        line.width = inked;
        line.height = height * settings.lineSpacing;
        top += line.height;
        layout.lines.push_back(line);
        layout.size.x = std::max(layout.size.x, inked);
    }
    layout.size.y = top;

    // Negative when the text is taller than the box: 140 in a box of 100, set in the middle,
    // starts at -20 and spills over evenly at both ends.
    const float dy = (boxSize.y - layout.size.y) * AlignY(settings.alignment);
    for (TextLine& line : layout.lines) {
        const float dx = (boxSize.x - line.width) * AlignX(settings.alignment);
        line.top += dy;
        for (size_t i = line.firstGlyph; i < line.firstGlyph + line.glyphCount; ++i) {
            layout.glyphs[i].pen += Vector2{dx, dy};
        }
    }
    return layout;
}

}  // namespace engine
