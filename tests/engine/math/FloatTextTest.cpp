/*
 * Checks two conversions through tables of cases: the shortest decimal that still names a given
 * float, and a strict parser that gives no value unless the entire text is a number within float
 * range. Each table feeds one parameterised test, so a bad row fails on its own.
 */
#include "engine/math/FloatText.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string_view>

namespace engine {
namespace {

struct ShortestCase {
    float value;
    double written;
};

class ShortestDecimalTest : public ::testing::TestWithParam<ShortestCase> {};

TEST_P(ShortestDecimalTest, GivesTheShortestDecimalThatReadsBackAsTheSameFloat) {
    const double written = ShortestDecimal(GetParam().value);
    // Compared as doubles on purpose: 0.1f merely widened is about 0.10000000149 and would not
    // equal 0.1.
    EXPECT_EQ(written, GetParam().written);
    EXPECT_EQ(static_cast<float>(written), GetParam().value);
}

// The literal 16777217.0f already rounds to 16777216, since a float has no odd integers above
// 2^24. The largest float must not turn into a decimal that reads back as infinity.
INSTANTIATE_TEST_SUITE_P(Values, ShortestDecimalTest,
                         ::testing::Values(ShortestCase{0.1f, 0.1}, ShortestCase{1.0f / 3.0f, 0.33333334},
                                           ShortestCase{100000.0f, 100000.0}, ShortestCase{-2.5f, -2.5},
                                           ShortestCase{0.0f, 0.0}, ShortestCase{1e-10f, 1e-10},
                                           ShortestCase{16777217.0f, 16777216.0},
                                           ShortestCase{std::numeric_limits<float>::max(), 3.4028235e38}));

struct ParseCase {
    std::string_view text;
    std::optional<float> value;
};

class ParseFloatTest : public ::testing::TestWithParam<ParseCase> {};

// Whole means that the text is used up, not that the number is an integer: 1.5 is accepted.
TEST_P(ParseFloatTest, ReadsWholeNumbersOnlyAsFromCharsDoes) { EXPECT_EQ(ParseFloat(GetParam().text), GetParam().value); }

// A leading plus or space is refused, and so is anything left over after the number, as in "1x".
// 1e40 is well formed but too large for a float.
INSTANTIATE_TEST_SUITE_P(Texts, ParseFloatTest,
                         ::testing::Values(ParseCase{"12", 12.0f}, ParseCase{"1.5", 1.5f}, ParseCase{"-2", -2.0f},
                                           ParseCase{".5", 0.5f}, ParseCase{"1e3", 1000.0f}, ParseCase{"", std::nullopt},
                                           ParseCase{"+1", std::nullopt}, ParseCase{" 1", std::nullopt},
                                           ParseCase{"1x", std::nullopt}, ParseCase{"1 ", std::nullopt},
                                           ParseCase{"1e40", std::nullopt}, ParseCase{"size", std::nullopt}));

}  // namespace
}  // namespace engine
