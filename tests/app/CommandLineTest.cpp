/*
 * Checks which arguments app::ParseCommandLine refuses and which it accepts. A table of refused
 * argument lists feeds one parameterised test, which expects a false result and an exact error
 * text for each row. A separate test passes accepted values from the edges of their ranges in a
 * single call and reads them back from the result. Messages are compared whole, so rewording one
 * in the parser means changing its rows here.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// The arguments come without a program name, and error holds the complete message expected for
// them.
struct Refused {
    std::vector<std::string> args;
    std::string error;
};

// GoogleTest finds this overload by argument-dependent lookup and shows the arguments when a case
// fails, instead of a dump of bytes. It has to stay in the namespace of Refused for that.
void PrintTo(const Refused& c, std::ostream* os) {
    for (const std::string& arg : c.args) *os << arg << ' ';
}

class RefusedCommandLine : public ::testing::TestWithParam<Refused> {};

// The game exits with status 2 and this reason for each of them.
TEST_P(RefusedCommandLine, NamesWhatIsWrong) {
    std::string error;
    EXPECT_FALSE(app::ParseCommandLine(GetParam().args, error));
    EXPECT_EQ(error, GetParam().error);
}

// Values just outside a range sit beside malformed text: 2147483648 is one more than a signed
// 32-bit integer holds, and 0.1s is a valid number with a stray letter. The --headless and
// --screenshot clash is listed in both orders, so the check can't depend on which option is read
// first.
INSTANTIATE_TEST_SUITE_P(
    Options, RefusedCommandLine,
    ::testing::Values(
        // nan passed every range check and froze the game.
        Refused{{"--dt", "nan"}, "--dt expects seconds between 0 and 1, got \"nan\""},
        Refused{{"--dt", "-nan"}, "--dt expects seconds between 0 and 1, got \"-nan\""},
        Refused{{"--dt", "inf"}, "--dt expects seconds between 0 and 1, got \"inf\""},
        Refused{{"--dt", "0"}, "--dt expects seconds between 0 and 1, got \"0\""},
        Refused{{"--dt", "1.5"}, "--dt expects seconds between 0 and 1, got \"1.5\""},
        Refused{{"--dt", "0.1s"}, "--dt expects seconds between 0 and 1, got \"0.1s\""},
        // A headless run writes no picture, and used to exit 0 all the same.
        Refused{{"--headless", "--screenshot", "f.png"}, "--screenshot draws the game and cannot be used with --headless"},
        Refused{{"--screenshot", "f.png", "--frames", "3", "--headless"},
                "--screenshot draws the game and cannot be used with --headless"},
        Refused{{"--frames", "-1"}, "--frames expects a whole number, got \"-1\""},
        Refused{{"--frames", "99999999999999999999"}, "--frames expects a whole number, got \"99999999999999999999\""},
        Refused{{"--frames", "1e3"}, "--frames expects a whole number, got \"1e3\""},
        Refused{{"--seed", "-1"}, "--seed expects a whole number, got \"-1\""},
        Refused{{"--level", "0"}, "--level expects a level number from 1, got \"0\""},
        Refused{{"--level", "2147483648"}, "--level expects a level number from 1, got \"2147483648\""},
        Refused{{"--size", "100000x100000"}, "--size expects WIDTHxHEIGHT, each from 1 to 8192, got \"100000x100000\""},
        Refused{{"--size", "0x960"}, "--size expects WIDTHxHEIGHT, each from 1 to 8192, got \"0x960\""},
        Refused{{"--size", "540x"}, "--size expects WIDTHxHEIGHT, each from 1 to 8192, got \"540x\""},
        Refused{{"--scene", "../../etc/passwd"},
                "--scene expects a scene name under assets/scenes/, got \"../../etc/passwd\""},
        Refused{{"--dt"}, "--dt needs a value"}));

TEST(CommandLineTest, TakesNumbersAtTheEdgesOfTheirRanges) {
    std::string error;
    // 18446744073709551615 is 2^64 - 1 and 2147483647 is 2^31 - 1, one below the level refused
    // above. Zero is a valid frame count but not a valid level.
    const auto cl = app::ParseCommandLine({"--dt", "1", "--frames", "0", "--seed", "18446744073709551615", "--level",
                                           "2147483647", "--size", "8192x1", "--screenshot", "f.png"},
                                          error);
    // Stops here with the parser's reason if there is no result, since the lines below dereference
    // it.
    ASSERT_TRUE(cl) << error;
    EXPECT_EQ(cl->dt, 1.0f);
    EXPECT_EQ(cl->frames, 0);
    EXPECT_EQ(cl->seed, 18446744073709551615u);
    EXPECT_EQ(cl->level, 2147483647);
    EXPECT_EQ(cl->width, 8192);
    EXPECT_EQ(cl->height, 1);
    EXPECT_EQ(cl->screenshot, "f.png");
}

}  // namespace
