/*
 * Tests scalar helpers against values worked by hand: wrapping, angles, interpolation, rounding,
 * near-equality, spring damping and powers of two. SmoothDamp keeps its velocity in a variable of
 * the caller, so consecutive steps have to pass the same one. Where cases sit in a table, the
 * input is added to the message so that a failing row can be found.
 */
#include <gtest/gtest.h>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

struct WrapCase {
    float t, length, repeat, pingPong;
};

TEST(Mathf, RepeatAndPingPongStayInRangeForNegativeInput) {
    // Repeat of -0.5 over 2 works out as -0.5 - floor(-0.25) * 2 = 1.5, where fmod would leave
    // -0.5. PingPong has a period of twice the length: -0.5 becomes 3.5 and folds to 2 - |3.5 - 2|
    // = 0.5. PingPong can reach the length itself, as at -2, while Repeat goes back to 0 there.
    const WrapCase cases[] = {
        {0.5f, 2, 0.5f, 0.5f},   {2.5f, 2, 0.5f, 1.5f}, {5.5f, 2, 1.5f, 1.5f},
        {-0.5f, 2, 1.5f, 0.5f},  {-2, 2, 0, 2},         {-3.5f, 2, 0.5f, 0.5f},
        {4, 2, 0, 0},            {2.25f, 1, 0.25f, 0.25f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Mathf::Repeat(c.t, c.length), c.repeat, 1e-6f) << "Repeat(" << c.t << ", " << c.length << ")";
        EXPECT_NEAR(Mathf::PingPong(c.t, c.length), c.pingPong, 1e-6f) << "PingPong(" << c.t << ", " << c.length << ")";
    }
}

TEST(Mathf, AnglesTakeTheShortWayRound) {
    // Target minus current, brought within half a turn: 350 - 10 = 340, less 360 is -20. An exact
    // half turn counts as +180.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10, 350), -20);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0, 180), 180);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0, 540), 180);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0, -190), 170);
    // The result goes on from the first angle and is not wrapped: 350 + 20 * 0.5 = 360, not 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 0.5f), 360);
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 2), 370);  // t is clamped
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 5), 355);
    // 30 covers the 20 degrees left, so the target comes back as it was given, 10 and not 370.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 30), 10);
}

TEST(Mathf, LerpFamilyClampsUnlessUnclamped) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, 0.25f), 2.5f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, 1.5f), 4);
    EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, -1), 2);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2, 4, 1.5f), 5);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 4, 3), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 4, 10), 1);
    // Equal ends leave no range to divide by; the answer is 0 however far away the value lies.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 2, 10), 0);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.5f), 5);
    // 3 * 0.0625 - 2 * 0.015625 = 0.15625, times the range of 10.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.25f), 1.5625f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
    // The step is given as a positive size, and the target decides its direction.
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, -10, 3), -3);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(9, 10, 3), 10);
}

TEST(Mathf, SignCountsZeroAsPositive) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    // Negative zero compares equal to zero, so it counts as positive too.
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(3.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.1f), -1.0f);
}

TEST(Mathf, RoundSendsHalvesToTheEvenNeighbour) {
    // 0.5 and 2.5 go down while 1.5 and 3.5 go up; std::round would send all four away from zero.
    const std::pair<float, float> cases[] = {{0.5f, 0},  {1.5f, 2},   {2.5f, 2},   {3.5f, 4},   {-0.5f, 0},
                                             {-1.5f, -2}, {-2.5f, -2}, {2.4f, 2},   {2.6f, 3},   {-2.6f, -3},
                                             {7, 7}};
    for (auto [input, rounded] : cases) {
        EXPECT_EQ(Mathf::Round(input), rounded) << input;
        EXPECT_EQ(Mathf::RoundToInt(input), static_cast<int>(rounded)) << input;
    }
    // A plain cast to int would cut -0.5 to 0, so floor needs its own step down.
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
}

TEST(Mathf, ApproximatelyIsRelativeAwayFromZero) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
    // The allowed gap grows with the values: 0.5 passes at a million, while 0.00001 fails at 1.
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_FALSE(Mathf::Approximately(100.0f, 100.001f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, Mathf::Epsilon));
    // Next to zero a purely relative bound would shrink to nothing, so a tiny absolute one
    // applies; it admits Epsilon but not 1e-40.
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-40f));
}

// One step of the spring, worked by hand: omega = 2 / smoothTime, x = omega * dt,
// decay = 1 / (1 + x + 0.48 x^2 + 0.235 x^3).
TEST(Mathf, SmoothDampFollowsTheSpringApproximation) {
    // smoothTime 1, dt 0.1: decay = 1 / 1.22108 = 0.8189472; change = -10, temp = -2.
    float velocity = 0;
    float position = Mathf::SmoothDamp(0, 10, velocity, 1, Mathf::Infinity, 0.1f);
    EXPECT_NEAR(position, 0.1726341f, 1e-5f);  // 10 - 12 * decay
    EXPECT_NEAR(velocity, 3.2757886f, 1e-5f);  // 4 * decay
    // Starts from both results of the first step: change = -9.8273659, temp = (3.2757886 -
    // 19.6547318) * 0.1 = -1.6378943, and 10 + (change + temp) * decay = 0.61056.
    position = Mathf::SmoothDamp(position, 10, velocity, 1, Mathf::Infinity, 0.1f);
    EXPECT_NEAR(position, 0.6105577f, 1e-5f);
    EXPECT_NEAR(velocity, 5.3653956f, 1e-5f);
}

TEST(Mathf, SmoothDampLimitsTheChangeToMaxSpeedTimesSmoothTime) {
    // maxSpeed 5: the change is clamped to -5, so the step aims at 5: 5 - 6 * decay.
    float velocity = 0;
    float position = Mathf::SmoothDamp(0, 10, velocity, 1, 5, 0.1f);
    EXPECT_NEAR(position, 0.0863170f, 1e-5f);
    // temp = 2 * -5 * 0.1 = -1, so the velocity is 2 * decay, half of what the unlimited step
    // gives.
    EXPECT_NEAR(velocity, 1.6378943f, 1e-5f);
}

TEST(Mathf, SmoothDampLandsOnTheTargetInsteadOfOvershooting) {
    float velocity = 50;
    // At velocity 50 the spring alone would reach about 14.08. The position is held at the target
    // and the velocity cleared, or the next step would drift away again.
    EXPECT_EQ(Mathf::SmoothDamp(9.99f, 10, velocity, 1, Mathf::Infinity, 0.1f), 10.0f);
    EXPECT_EQ(velocity, 0.0f);

    velocity = 0;
    EXPECT_EQ(Mathf::SmoothDamp(10, 10, velocity, 1, Mathf::Infinity, 0.0f), 10.0f);
    EXPECT_EQ(velocity, 0.0f);  // a zero step never divides by zero
}

TEST(Mathf, PowersOfTwo) {
    EXPECT_TRUE(Mathf::IsPowerOfTwo(1));
    EXPECT_TRUE(Mathf::IsPowerOfTwo(1024));
    EXPECT_FALSE(Mathf::IsPowerOfTwo(0));
    EXPECT_FALSE(Mathf::IsPowerOfTwo(-4));
    EXPECT_FALSE(Mathf::IsPowerOfTwo(12));
    // Ties go up: 3 is as far from 2 as from 4, and 12 from 8 as from 16. 1500 is 476 above 1024
    // but 548 below 2048. 0 stays 0, although it is no power of two.
    const std::pair<int, int> closest[] = {{0, 0}, {1, 1}, {3, 4}, {5, 4}, {7, 8}, {12, 16}, {1000, 1024}, {1500, 1024}};
    for (auto [v, p] : closest) EXPECT_EQ(Mathf::ClosestPowerOfTwo(v), p) << v;
}

}  // namespace
}  // namespace engine
