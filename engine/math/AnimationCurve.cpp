/*
 * Evaluates a keyframed curve by first wrapping the time into the range of the keys, then blending
 * the two keys around it with a cubic Hermite. The search needs keys in time order; AddKey keeps
 * that order, but code that edits keys directly must do so itself.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

// Needs at least one key. With keys from 0 to 2, t = 2.5 becomes 0.5 in Loop and 1.5 in PingPong.
float AnimationCurve::WrapTime(float t) const {
    float first = keys.front().time;
    float last = keys.back().time;
    float span = last - first;
    bool before = t < first;
    if (!before && t <= last) return t;
    WrapMode mode = before ? preWrapMode : postWrapMode;
    if (span <= 0.0f || mode == WrapMode::Clamp) return before ? first : last;
    if (mode == WrapMode::Loop) return first + Mathf::Repeat(t - first, span);
    return first + Mathf::PingPong(t - first, span);
}

float AnimationCurve::Evaluate(float t) const {
    if (keys.empty()) return 0.0f;
    if (keys.size() == 1) return keys.front().value;
    t = WrapTime(t);
    // Finds the first key strictly later than t. Where keys share a time the last one therefore
    // becomes k0, and interval is above zero.
    auto after = std::upper_bound(keys.begin(), keys.end(), t,
                                  [](float time, const Keyframe& key) { return time < key.time; });
    if (after == keys.begin()) return keys.front().value;
    if (after == keys.end()) return keys.back().value;
    const Keyframe& k0 = *(after - 1);
    const Keyframe& k1 = *after;
    float interval = k1.time - k0.time;
    // An infinite tangent on either side makes a step; in the formula it would give infinities or
    // NaN.
    if (!std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent)) return k0.value;
    float s = (t - k0.time) / interval;
    float s2 = s * s;
    float s3 = s2 * s;
    // Slopes are per unit of time but s runs from 0 to 1, so a slope of 2 over an interval of 0.5
    // becomes 1.
    float m0 = k0.outTangent * interval;
    float m1 = k1.inTangent * interval;
    return (2 * s3 - 3 * s2 + 1) * k0.value + (s3 - 2 * s2 + s) * m0 + (-2 * s3 + 3 * s2) * k1.value +
           (s3 - s2) * m1;
}

int AnimationCurve::AddKey(const Keyframe& key) {
    // A key with an existing time goes after those already there.
    auto at = std::upper_bound(keys.begin(), keys.end(), key.time,
                               [](float time, const Keyframe& k) { return time < k.time; });
    auto inserted = keys.insert(at, key);
    return static_cast<int>(inserted - keys.begin());
}

int AnimationCurve::AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve({Keyframe(t0, v0, 0, slope), Keyframe(t1, v1, slope, 0)});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({Keyframe(t0, v0), Keyframe(t1, v1)});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float v) {
    return AnimationCurve({Keyframe(t0, v), Keyframe(t1, v)});
}

}  // namespace engine
