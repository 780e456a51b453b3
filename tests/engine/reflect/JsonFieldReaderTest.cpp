/*
 * Reads small JSON objects through a JsonFieldReader into a struct of three number fields, then
 * compares both the values and the reported errors. A field that is absent or refused keeps its
 * default of 7, so a wrapped or half-written value shows up as a mismatch. Errors arrive through a
 * callback and are stored as path and message, the path starting with the root name "n".
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/reflect/JsonFieldReader.h"
#include "engine/reflect/Reflect.h"

using namespace engine;

namespace {

struct Numbers {
    // The case that overflows both integers expects the error for small before the one for big,
    // which is the order of this list.
    GOBBLER_FIELDS(small, big, real)
    int32_t small = 7;
    int64_t big = 7;
    float real = 7;
};

struct NumberCase {
    const char* json;
    int32_t small;  // what each field holds after reading (7: kept its default)
    int64_t big;
    float real;
    std::vector<std::string> errors;
};

class JsonNumberRange : public ::testing::TestWithParam<NumberCase> {};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// NumberCase. A failing case is then shown as its JSON text.
void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.json; }

TEST_P(JsonNumberRange, TakesWhatTheFieldHoldsExactlyAndRefusesTheRest) {
    const NumberCase& c = GetParam();
    Numbers numbers;
    std::vector<std::string> errors;
    const nlohmann::json json = nlohmann::json::parse(c.json);
    JsonFieldReader reader(json, "n",
                           [&](const std::string& path, const std::string& message) { errors.push_back(path + ": " + message); });
    numbers.Visit(reader);
    EXPECT_EQ(numbers.small, c.small);
    EXPECT_EQ(numbers.big, c.big);
    EXPECT_EQ(numbers.real, c.real);
    EXPECT_EQ(errors, c.errors);
}

constexpr int64_t kMax64 = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin64 = std::numeric_limits<int64_t>::lowest();
constexpr int32_t kMax32 = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin32 = std::numeric_limits<int32_t>::lowest();

INSTANTIATE_TEST_SUITE_P(
    Limits, JsonNumberRange,
    ::testing::Values(
        NumberCase{R"({"big": 9223372036854775807, "small": 2147483647})", kMax32, kMax64, 7, {}},
        NumberCase{R"({"big": -9223372036854775808, "small": -2147483648})", kMin32, kMin64, 7, {}},
        // -2^63 written as a double is exact, and so in range.
        NumberCase{R"({"big": -9.2233720368547758e18, "small": -2147483648.0})", kMin32, kMin64, 7, {}},
        // 2^63 rounds to the same double as INT64_MAX; it must not wrap to INT64_MIN.
        NumberCase{R"({"big": 9223372036854775808})", 7, 7, 7, {"n.big: expected an integer in range"}},
        NumberCase{R"({"big": 9.2233720368547758e18})", 7, 7, 7, {"n.big: expected an integer in range"}},
        NumberCase{R"({"big": 18446744073709551615})", 7, 7, 7, {"n.big: expected an integer in range"}},
        NumberCase{R"({"big": -9.2233720368547769e18})", 7, 7, 7, {"n.big: expected an integer in range"}},
        NumberCase{R"({"small": 2147483648})", 7, 7, 7, {"n.small: expected an integer in range"}},
        NumberCase{R"({"small": -2147483649})", 7, 7, 7, {"n.small: expected an integer in range"}},
        NumberCase{R"({"small": 2147483648.0})", 7, 7, 7, {"n.small: expected an integer in range"}},
        NumberCase{R"({"small": 1e300, "big": 1e300})", 7, 7, 7,
                   {"n.small: expected an integer in range", "n.big: expected an integer in range"}},
        NumberCase{R"({"small": 2.5})", 7, 7, 7, {"n.small: expected an integer"}},
        NumberCase{R"({"real": 1e300})", 7, 7, 7, {"n.real: expected a number in range"}},
        NumberCase{R"({"real": -3.4e38, "small": 12.0})", 12, 7, -3.4e38f, {}}));

}  // namespace
