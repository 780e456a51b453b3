/*
 * Steps, wraps, eases and rounds single floats, and finds powers of two. Nothing is stored here:
 * SmoothDamp's velocity belongs to the caller, who hands the same variable back on each step. The
 * angle functions reduce a turn to its shortest signed difference, after which plain MoveTowards
 * can take the step.
 */
#include "engine/math/Mathf.h"

namespace engine {

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    // From 350 to 10 the delta is 20, so a maxDelta of 5 gives 355. Results are not wrapped to
    // 0..360.
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    return delta > 180.0f ? delta - 360.0f : delta;
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    // Critically damped spring with exp(-omega * dt) replaced by its cheap rational approximation.
    smoothTime = Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    // Kept because target is shifted below when the distance exceeds maxChange, and the overshoot
    // test needs the real one.
    float originalTarget = target;
    float maxChange = maxSpeed * smoothTime;
    float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never step past the real target: land on it and stop.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        velocity = 0.0f;
    }
    return output;
}

float Mathf::Round(float f) {
    float lower = std::floor(f);
    float fraction = f - lower;
    if (fraction > 0.5f) return lower + 1.0f;
    if (fraction < 0.5f) return lower;
    // Testing the floor for evenness also works below zero: -2.5 has floor -3, which is odd, so
    // the result is -2.
    return std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
}

int Mathf::NextPowerOfTwo(int v) {
    if (v <= 1) return 1;
    // The loop stops at 2^30, the largest power of two an int holds, so larger inputs also get
    // 2^30.
    int p = 1;
    while (p < v && p < (1 << 30)) p <<= 1;
    return p;
}

int Mathf::ClosestPowerOfTwo(int v) {
    if (v < 1) return 0;
    int upper = NextPowerOfTwo(v);
    int lower = upper == v ? v : upper >> 1;
    // For 5 the distances are 1 and 3, giving 4; for 6 both are 2 and the tie gives 8.
    return (v - lower < upper - v) ? lower : upper;
}

}  // namespace engine
