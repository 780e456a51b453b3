/*
 * Checks the filling of numbered placeholders with integers, including the grouped N0 and
 * zero-padded D3 forms. A format that cannot be read comes back as written with ok set to false.
 */
#include "toolkit/ui/CompositeFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

TEST(CompositeFormatTest, FillsPlaceholdersAndKeepsBrokenOnesVisible) {
    struct Case {
        const char* format;
        std::vector<int64_t> args;
        const char* expected;
        bool ok;
    };
    // The row with the smallest int64_t matters because its magnitude does not fit the type:
    // negating it to print the digits would overflow.
    const Case cases[] = {
        {"LEVEL {0}", {7}, "LEVEL 7", true},
        {"{0}", {-42}, "-42", true},
        {"{0:N0}", {1234567}, "1,234,567", true},
        {"{0:N0}", {-1000}, "-1,000", true},
        {"{0:D3}", {7}, "007", true},
        {"RANK {0}/{1}", {2, 5}, "RANK 2/5", true},
        {"{{0}} = {0}", {3}, "{0} = 3", true},
        {"no number", {3}, "no number", true},
        {"{0}", {std::numeric_limits<int64_t>::min()}, "-9223372036854775808", true},
        {"{1}", {3}, "{1}", false},         // no such argument
        {"{0:X}", {3}, "{0:X}", false},     // a specifier we do not know
        {"LEVEL {0", {3}, "LEVEL {0", false},  // never closed
        {"a } b", {3}, "a } b", false},
    };
    for (const Case& c : cases) {
        // Starts as the opposite of the expected result, so the check below fails unless the call
        // writes ok itself.
        bool ok = !c.ok;
        EXPECT_EQ(toolkit::FormatComposite(c.format, c.args, ok), c.expected) << c.format;
        EXPECT_EQ(ok, c.ok) << c.format;
    }
}

}  // namespace
