/*
 * Tests how a gradient gives a colour at a time: RGB comes from one key list and alpha from
 * another, each looked up by its own times. An empty list falls back to white or to full alpha,
 * times outside the keys take the end value, and Fixed mode steps where Blend interpolates. In the
 * brace lists the colour or alpha comes first and its time second.
 */
#include <gtest/gtest.h>

#include "engine/math/Gradient.h"
#include "engine/math/MathExpect.h"

namespace engine {
namespace {

TEST(Gradient, WithoutKeysItIsWhite) {
    Gradient g;
    EXPECT_EQ(g.Evaluate(0), Color::white());
    EXPECT_EQ(g.Evaluate(0.7f), Color::white());
}

TEST(Gradient, BlendInterpolatesColourAndAlphaSeparately) {
    Gradient g;
    g.colorKeys = {{Color::red(), 0}, {Color::blue(), 1}};
    g.alphaKeys = {{1, 0}, {0, 0.5f}};
    // At 0.25 the colour is a quarter of the way to blue, but alpha is already halfway, because
    // its last key lies at 0.5; after that it stays 0.
    EXPECT_TRUE(Near(g.Evaluate(0.25f), {0.75f, 0, 0.25f, 0.5f}));
    EXPECT_TRUE(Near(g.Evaluate(0.75f), {0.25f, 0, 0.75f, 0}));
    EXPECT_EQ(g.Evaluate(-1), Color::red());
    EXPECT_EQ(g.Evaluate(2), Color::blue().withAlpha(0));
}

TEST(Gradient, ColourKeyAlphaIsIgnoredAndMissingAlphaIsOpaque) {
    Gradient g;
    g.colorKeys = {{Color::clear(), 0}, {Color::black().withAlpha(0), 1}};
    EXPECT_EQ(g.Evaluate(0.5f), Color::black());
    g.colorKeys.clear();
    g.alphaKeys = {{0, 0}, {1, 1}};
    EXPECT_TRUE(Near(g.Evaluate(0.5f), Color::white().withAlpha(0.5f)));
}

TEST(Gradient, FixedHoldsEachKeyOverTheSpanUpToIt) {
    Gradient g;
    g.mode = GradientMode::Fixed;
    g.colorKeys = {{Color::red(), 0.3f}, {Color::green(), 0.6f}, {Color::blue(), 1}};
    g.alphaKeys = {{0.2f, 0.5f}, {0.8f, 1}};
    // The key used is the first one at or after t: 0.3 is still red, 0.31 already green. Alpha
    // follows its own times, so at 0.6 it has moved on to 0.8 while green still holds.
    const std::pair<float, Color> cases[] = {
        {0.0f, Color::red().withAlpha(0.2f)},   {0.3f, Color::red().withAlpha(0.2f)},
        {0.31f, Color::green().withAlpha(0.2f)}, {0.6f, Color::green().withAlpha(0.8f)},
        {0.7f, Color::blue().withAlpha(0.8f)},   {1.5f, Color::blue().withAlpha(0.8f)},
    };
    for (auto [t, expected] : cases) EXPECT_EQ(g.Evaluate(t), expected) << t;
}

TEST(Gradient, KeysMayBeInAnyOrder) {
    Gradient g;
    g.colorKeys = {{Color::blue(), 1}, {Color::red(), 0}, {Color::green(), 0.5f}};
    // By time the keys are red, green, blue, so 0.25 lies halfway from red to green; taken in list
    // order the search would start at blue.
    EXPECT_TRUE(Near(g.Evaluate(0.25f), {0.5f, 0.5f, 0, 1}));
    EXPECT_TRUE(Near(g.Evaluate(0.75f), {0, 0.5f, 0.5f, 1}));
}

TEST(Gradient, SolidIsTheSameColourEverywhere) {
    Color c{0.1f, 0.2f, 0.3f, 0.4f};
    Gradient g = Gradient::Solid(c);
    for (float t : {0.0f, 0.5f, 1.0f}) EXPECT_EQ(g.Evaluate(t), c);
}

}  // namespace
}  // namespace engine
