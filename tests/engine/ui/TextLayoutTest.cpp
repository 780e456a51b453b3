/*
 * Checks the way from raw bytes to placed letters: UTF-8 decoding, markup split into styled runs,
 * and the layout of those runs into lines inside a box. Layout results are a flat list of glyphs
 * plus lines that point into it, and the tests compare the letters of each line, pen positions and
 * sizes. Expected widths are measured with the shipped font itself, so few numbers depend on its
 * exact shapes.
 */
#include "engine/ui/TextLayout.h"

#include <gtest/gtest.h>

#include "engine/ui/Font.h"
#include "engine/ui/Utf8.h"

namespace engine {
namespace {

// The letters of each line, spaces dropped, as UTF-8.
std::vector<std::string> LineTexts(const TextLayout& layout) {
    std::vector<std::string> lines;
    // Each line is a range in the shared glyph list. A blank line has a count of zero and still
    // adds an empty string, so line numbers stay right.
    for (const TextLine& line : layout.lines) {
        std::string text;
        for (size_t i = line.firstGlyph; i < line.firstGlyph + line.glyphCount; ++i) utf8::Append(text, layout.glyphs[i].codePoint);
        lines.push_back(text);
    }
    return lines;
}

class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        settings.font = Font::Default();
        // A fatal failure in SetUp skips the test body, so the tests can use the font without
        // checking it again.
        ASSERT_NE(settings.font, nullptr) << "the shipped font loads";
        settings.fontSize = 40;
    }
    // Measures the text on one line, using a copy of the settings so the test's own wrapping
    // choice stays as it is. With wrapping off, the zero-sized box does not limit the width.
    float WidthOf(std::string_view text) {
        TextSettings single = settings;
        single.wordWrap = false;
        return LayoutText(text, single, {0, 0}).size.x;
    }
    TextSettings settings;
};

TEST(Utf8Test, DecodesAndEncodesEuropeanLettersAndReplacesBrokenBytes) {
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<char32_t> codePoints;
    };
    const Case cases[] = {
        {"ascii", "Go!", {'G', 'o', '!'}},
        {"Latin-1 and beyond", "Ça élève ß ő €", {0xC7, 'a', ' ', 0xE9, 'l', 0xE8, 'v', 'e', ' ', 0xDF, ' ', 0x151, ' ', 0x20AC}},
        {"four bytes", "\xF0\x9F\x8D\x8E", {0x1F34E}},
        {"cut sequence", "a\xC3", {'a', utf8::kReplacement}},
        {"stray continuation", "\x80z", {utf8::kReplacement, 'z'}},
        {"over-long slash", "\xC0\xAF", {utf8::kReplacement, utf8::kReplacement}},
    };
    // A broken byte becomes one replacement character and decoding goes on with the next: the
    // over-long slash gives two, and the z after a stray byte survives.
    for (const Case& c : cases) {
        EXPECT_EQ(utf8::Decode(c.bytes), c.codePoints) << c.name;
        // Replaced bytes are lost, so such text cannot be encoded back to its input. In these
        // cases the replacement is at the front or the back, so looking there is enough.
        if (c.codePoints.back() == utf8::kReplacement || c.codePoints.front() == utf8::kReplacement) continue;
        std::string encoded;
        for (char32_t cp : c.codePoints) utf8::Append(encoded, cp);
        EXPECT_EQ(encoded, c.bytes) << c.name;
    }
    // Pops remove whole letters of three, one and two bytes in turn: the euro sign, then n and l,
    // then ö.
    std::string word = "Köln€";
    utf8::PopBack(word);
    EXPECT_EQ(word, "Köln");
    utf8::PopBack(word);
    utf8::PopBack(word);
    EXPECT_EQ(word, "Kö");
    utf8::PopBack(word);
    EXPECT_EQ(word, "K");
}

TEST(RichTextMarkupTest, SplitsMarkupIntoStyledRuns) {
    // The style for text outside tags. A closing tag goes back to the style around it, so "big"
    // and "news" are both bold but only "news" is size 60.
    const TextRun base{"", Color::white(), false, 40};
    Color gold;
    ASSERT_TRUE(Color::TryParseHtml("#ffcc00", gold));
    struct Case {
        const char* markup;
        std::vector<TextRun> runs;
    };
    const Case cases[] = {
        {"plain", {{"plain", Color::white(), false, 40}}},
        {"Best <color=#ffcc00>42</color>!",
         {{"Best ", Color::white(), false, 40}, {"42", gold, false, 40}, {"!", Color::white(), false, 40}}},
        {"<b>big <size=60>news</size></b>", {{"big ", Color::white(), true, 40}, {"news", Color::white(), true, 60}}},
        {"<color=\"#ffcc00\"><b>x</b></color>", {{"x", gold, true, 40}}},
        {"a <i>b</i> </b> <color=nope>c", {{"a <i>b</i> </b> <color=nope>c", Color::white(), false, 40}}},
        {"1 < 2 <b>", {{"1 < 2 ", Color::white(), false, 40}}},
    };
    // Tags that are unknown, unmatched or hold a bad colour stay in the text as letters. An
    // unclosed tag at the end is taken out and leaves no empty run behind.
    for (const Case& c : cases) EXPECT_EQ(ParseRichText(c.markup, base), c.runs) << c.markup;
}

TEST_F(TextLayoutTest, WrapsAtSpacesInsideWordsOnlyWhenTheyDoNotFitAndAtNewlines) {
    // Box widths are built from measured words: 1.2 times "hello" holds one word but not two, and
    // the extra unit in other cases keeps rounding from forcing a break.
    const float hello = WidthOf("hello");
    struct Case {
        const char* text;
        float boxWidth;
        bool wrap;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"hello world", hello * 3, true, {"helloworld"}},
        {"hello world", hello * 1.2f, true, {"hello", "world"}},
        {"hello world", hello * 1.2f, false, {"helloworld"}},
        {"hello big world", WidthOf("hello big") + 1, true, {"hellobig", "world"}},
        {"hellohello", hello + 1, true, {"hello", "hello"}},
        {"one\ntwo\n\nfour", 1000, true, {"one", "two", "", "four"}},
    };
    // With wrapping off, the same narrow box that splits the text keeps it on one line.
    for (const Case& c : cases) {
        settings.wordWrap = c.wrap;
        EXPECT_EQ(LineTexts(LayoutText(c.text, settings, {c.boxWidth, 500})), c.lines) << c.text << " in " << c.boxWidth;
    }
}

TEST_F(TextLayoutTest, AlignsLinesInsideTheBox) {
    const Vector2 box{1000, 600};
    const float width = WidthOf("Hi");
    // The font gives its line height for size 1, so it is multiplied by the size in use.
    const float lineHeight = settings.font->lineHeight() * settings.fontSize;
    struct Case {
        TextAnchor anchor;
        float left;  // where the first letter's pen starts
        float top;   // where the line's top is
    };
    const Case cases[] = {
        {TextAnchor::UpperLeft, 0, 0},
        {TextAnchor::MiddleCenter, (box.x - width) / 2, (box.y - lineHeight) / 2},
        {TextAnchor::LowerRight, box.x - width, box.y - lineHeight},
        {TextAnchor::UpperCenter, (box.x - width) / 2, 0},
    };
    // Line tops count downwards from the top of the box, so the lower anchor has the largest top:
    // the box's height minus one line.
    for (const Case& c : cases) {
        settings.alignment = c.anchor;
        const TextLayout layout = LayoutText("Hi", settings, box);
        ASSERT_EQ(layout.lines.size(), 1u);
        EXPECT_NEAR(layout.glyphs.front().pen.x, c.left, 0.01f) << static_cast<int>(c.anchor);
        EXPECT_NEAR(layout.lines.front().top, c.top, 0.01f) << static_cast<int>(c.anchor);
    }
}

TEST_F(TextLayoutTest, RichRunsCarryTheirColourBoldFaceAndSize) {
    settings.richText = true;
    const TextLayout layout = LayoutText("a<b>b</b><size=80><color=#ff0000>c</color></size>", settings, {1000, 500});
    // Only a, b and c become glyphs, at indices 0, 1 and 2; the tags leave none.
    ASSERT_EQ(layout.glyphs.size(), 3u);
    Font* regular = settings.font;
    EXPECT_EQ(layout.glyphs[0].font, regular);
    EXPECT_NE(layout.glyphs[1].font, regular) << "bold uses the bold face";
    EXPECT_EQ(layout.glyphs[1].font, regular->boldFace());
    EXPECT_EQ(layout.glyphs[2].size, 80);
    EXPECT_EQ(layout.glyphs[2].color, Color::red());
    EXPECT_NEAR(layout.size.y, regular->lineHeight() * 80, 0.01f) << "the biggest letter sets the line's height";
    EXPECT_EQ(layout.glyphs[0].pen.y, layout.glyphs[2].pen.y) << "one baseline for the line";

    settings.richText = false;
    // Three letters for the opening tag, one for the x and four for the closing tag make 8.
    EXPECT_EQ(LayoutText("<b>x</b>", settings, {1000, 500}).glyphs.size(), 8u) << "plain text shows tags as letters";
}

TEST_F(TextLayoutTest, LettersTheFontLacksShowTheReplacementCharacter) {
    // Three bytes form one code point, so exactly one replacement glyph is expected, not three.
    const TextLayout layout = LayoutText("\xE4\xB8\xAD", settings, {1000, 500});  // a CJK letter DejaVu Sans lacks
    ASSERT_EQ(layout.glyphs.size(), 1u);
    EXPECT_EQ(layout.glyphs[0].codePoint, utf8::kReplacement);
}

TEST(FontTest, BytesThatAreNoFontGiveAnErrorAndNoFont) {
    std::string error;
    EXPECT_EQ(Font::FromBytes({'n', 'o', 'p', 'e'}, error), nullptr);
    EXPECT_EQ(error, "not a TrueType font");
    // Default settings carry no font, and layout must then return an empty result instead of
    // reading a null pointer.
    EXPECT_TRUE(LayoutText("text", TextSettings{}, {100, 100}).glyphs.empty()) << "no font: nothing to lay out";
}

}  // namespace
}  // namespace engine
