/*
 * Tests colours as four float channels: HTML text in and out, HSV conversion both ways, and
 * arithmetic channel by channel. Parsing tells success by its return value and hands the colour
 * back through a reference, which has to stay untouched on failure. HSV results are compared with
 * a tolerance because their divisions round.
 */
#include <gtest/gtest.h>

#include "engine/math/Color.h"
#include "engine/math/MathExpect.h"

namespace engine {
namespace {

TEST(Color, ParsesHtmlColoursWithAndWithoutAlpha) {
    Color c;
    // Six digits leave alpha at 1. Bytes are divided by 255, so 80 reads as 128 / 255, not as
    // exactly one half.
    ASSERT_TRUE(Color::TryParseHtml("#FF8000", c));
    EXPECT_EQ(c, (Color{1, 128 / 255.0f, 0, 1}));
    ASSERT_TRUE(Color::TryParseHtml("#ff800040", c));
    EXPECT_EQ(c, (Color{1, 128 / 255.0f, 0, 64 / 255.0f}));
}

TEST(Color, RejectsMalformedHtmlAndKeepsTheOldValue) {
    // Covers a missing #, digit counts of 0, 4, 7 and 10, letters that are not hex, and spaces
    // before or among the digits, which a lenient number parser might skip.
    for (const char* text : {"", "#", "FF8000", "#FF80", "#FF8000F", "#GG0000", "#FF8000FF00", " #FF8000", "#ff 000"}) {
        Color c = Color::cyan();
        EXPECT_FALSE(Color::TryParseHtml(text, c)) << '"' << text << '"';
        EXPECT_EQ(c, Color::cyan());
    }
}

TEST(Color, WritesHtmlInUpperCaseWithClampedBytes) {
    EXPECT_EQ((Color{1, 0.5f, 0, 1}).ToHtmlRGBA(), "#FF8000FF");
    // Out-of-range channels saturate instead of wrapping: 2 gives FF and -1 gives 00. 0.2 * 255 =
    // 51, which is 33 in hex.
    EXPECT_EQ((Color{2, -1, 0.2f, 0}).ToHtmlRGBA(), "#FF003300");
    EXPECT_EQ(Color::clear().ToHtmlRGBA(), "#00000000");
}

TEST(Color, HsvConversionsBothWays) {
    struct Case {
        Color rgb;
        float h, s, v;
    };
    // Hue runs from 0 to 1. For (0.2, 0.4, 0.6), v is the maximum 0.6, s is the spread 0.4 / 0.6,
    // and with blue largest h = (4 + (0.2 - 0.4) / 0.4) / 6 = 7 / 12. Gray and black have no
    // spread, so their hue is given as 0.
    const Case cases[] = {
        {Color::red(), 0, 1, 1},           {Color::green(), 1 / 3.0f, 1, 1}, {Color::blue(), 2 / 3.0f, 1, 1},
        {Color::magenta(), 5 / 6.0f, 1, 1}, {{0.2f, 0.4f, 0.6f}, 7 / 12.0f, 2 / 3.0f, 0.6f},
        {Color::gray(), 0, 0, 0.5f},        {Color::black(), 0, 0, 0},
    };
    for (const auto& c : cases) {
        float h, s, v;
        Color::RGBToHSV(c.rgb, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-5f);
        EXPECT_NEAR(s, c.s, 1e-5f);
        EXPECT_NEAR(v, c.v, 1e-5f);
        EXPECT_TRUE(Near(Color::HSVToRGB(c.h, c.s, c.v), c.rgb));
    }
    EXPECT_TRUE(Near(Color::HSVToRGB(1, 1, 1), Color::red()));  // hue wraps
}

TEST(Color, ArithmeticLerpAndGrayscale) {
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.5f), (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 3), Color::white());
    EXPECT_EQ(Color::LerpUnclamped(Color::clear(), Color::white(), 2), (Color{2, 2, 2, 2}));
    EXPECT_EQ(Color::red() * Color::gray(), (Color{0.5f, 0, 0, 1}));
    EXPECT_EQ(Color::white() * 0.5f, (Color{0.5f, 0.5f, 0.5f, 0.5f}));
    // Alpha takes part in the sum as well: 1 + 1 - 1 = 1.
    EXPECT_EQ(Color::red() + Color::blue() - Color::black(), (Color{1, 0, 1, 1}));
    EXPECT_FLOAT_EQ(Color::white().grayscale(), 1);
    EXPECT_FLOAT_EQ(Color::red().grayscale(), 0.299f);
    EXPECT_EQ(Color::fromGlm(Color::yellow().toGlm()), Color::yellow());
}

}  // namespace
}  // namespace engine
