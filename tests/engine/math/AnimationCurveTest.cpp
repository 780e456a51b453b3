/*
 * Pins down how a curve turns a time into a value: cubic Hermite between neighbouring keys, a wrap
 * rule for times outside them, and a step where tangents are infinite. Curves are built from
 * explicit keys, by AddKey or by a factory such as Linear, and Evaluate is compared with values
 * worked by hand. Keyframe arguments run time, value, in tangent, out tangent; the expected
 * numbers depend on that order.
 */
#include <gtest/gtest.h>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

TEST(AnimationCurve, EmptyIsZeroAndASingleKeyIsItsValueEverywhere) {
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
    AnimationCurve single;
    single.AddKey(2, 7);
    for (float t : {-10.0f, 2.0f, 100.0f}) EXPECT_EQ(single.Evaluate(t), 7.0f);
    // A lone key spans no time, so a loop has no period to wrap by; its value must still come
    // back.
    single.preWrapMode = single.postWrapMode = WrapMode::Loop;
    EXPECT_EQ(single.Evaluate(5), 7.0f);
}

TEST(AnimationCurve, LinearIsAStraightLineClampedAtTheEnds) {
    AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 10);
    EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 2.5f);
    EXPECT_FLOAT_EQ(line.Evaluate(1.5f), 7.5f);
    EXPECT_FLOAT_EQ(line.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(line.Evaluate(3), 10);
    EXPECT_EQ(line.length(), 2);
}

// Hermite at the middle of a span: h00 = h01 = 1/2, h10 = 1/8, h11 = -1/8, and the tangents are
// multiplied by the span length.
TEST(AnimationCurve, HermiteScalesTangentsByTheKeyInterval) {
    AnimationCurve unit({Keyframe(0, 0, 0, 2), Keyframe(1, 1, 0, 0)});
    EXPECT_FLOAT_EQ(unit.Evaluate(0.5f), 0.75f);  // 1/8 * 2 + 1/2 * 1
    AnimationCurve wide({Keyframe(0, 0, 0, 2), Keyframe(2, 1, 0, 0)});
    EXPECT_FLOAT_EQ(wide.Evaluate(1), 1.0f);  // 1/8 * (2 * 2) + 1/2 * 1
    AnimationCurve both({Keyframe(0, 0, 0, 1), Keyframe(2, 1, -1, 0)});
    EXPECT_FLOAT_EQ(both.Evaluate(1), 1.0f);  // 1/8 * 2 + 1/2 * 1 - 1/8 * (-2)
    // Flat tangents leave just the h01 term: 3 * 0.0625 - 2 * 0.015625 = 0.15625.
    EXPECT_FLOAT_EQ(AnimationCurve::EaseInOut(0, 0, 1, 1).Evaluate(0.25f), 0.15625f);  // 3s^2 - 2s^3
}

// Time is folded as an offset from the first key over a span of 2. Loop at 3.5 has offset 2.5,
// which wraps to 0.5 and gives 0.5 / 2 = 0.25; PingPong runs back to 1.5 instead and gives 0.75.
// Loop at 7 has offset 6, three whole periods, and lands on the first key, not the last.
TEST(AnimationCurve, WrapModesOutsideTheKeys) {
    struct Case {
        WrapMode mode;
        float t, expected;
    };
    // Keys from t = 1 to t = 3, value rising 0 -> 1.
    const Case cases[] = {
        {WrapMode::Clamp, 5, 1},    {WrapMode::Clamp, -2, 0},   {WrapMode::Loop, 3.5f, 0.25f},
        {WrapMode::Loop, 0.5f, 0.75f}, {WrapMode::Loop, 7, 0}, {WrapMode::PingPong, 3.5f, 0.75f},
        {WrapMode::PingPong, 0.5f, 0.25f}, {WrapMode::PingPong, 5.5f, 0.25f},
    };
    for (const auto& c : cases) {
        AnimationCurve curve = AnimationCurve::Linear(1, 0, 3, 1);
        curve.preWrapMode = curve.postWrapMode = c.mode;
        EXPECT_NEAR(curve.Evaluate(c.t), c.expected, 1e-5f) << "mode " << static_cast<int>(c.mode) << " t " << c.t;
    }
}

TEST(AnimationCurve, PreAndPostWrapAreIndependent) {
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
    curve.preWrapMode = WrapMode::Clamp;
    curve.postWrapMode = WrapMode::Loop;
    // A loop on this side would have given 0.5, so the 0 shows that the post mode is not used
    // here.
    EXPECT_FLOAT_EQ(curve.Evaluate(-0.5f), 0);
    EXPECT_NEAR(curve.Evaluate(1.25f), 0.25f, 1e-6f);
}

TEST(AnimationCurve, InfiniteTangentsMakeASteppedCurve) {
    AnimationCurve step({Keyframe(0, 0, 0, Mathf::Infinity), Keyframe(1, 1, Mathf::Infinity, 0)});
    // The left value holds right up to the next key's own time. Putting infinity through the
    // Hermite formula would give infinity or NaN instead.
    EXPECT_EQ(step.Evaluate(0.99f), 0.0f);
    EXPECT_EQ(step.Evaluate(1), 1.0f);
}

TEST(AnimationCurve, AddKeyKeepsTimeOrder) {
    AnimationCurve curve;
    EXPECT_EQ(curve.AddKey(1, 10), 0);
    EXPECT_EQ(curve.AddKey(3, 30), 1);
    // The index returned is the slot in time order, not the count of insertions: time 2 comes last
    // but lands between 1 and 3.
    EXPECT_EQ(curve.AddKey(2, 20), 1);
    ASSERT_EQ(curve.length(), 3);
    EXPECT_EQ(curve.keys[1].value, 20.0f);
    EXPECT_EQ(curve.Evaluate(2), 20.0f);
    EXPECT_EQ(AnimationCurve::Constant(0, 1, 4).Evaluate(0.3f), 4.0f);
}

}  // namespace
}  // namespace engine
