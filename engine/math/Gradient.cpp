/*
 * Evaluates colour and alpha as two independent tracks through one shared search, then joins them.
 * Keys need no order, since the search scans them all.
 */
#include "engine/math/Gradient.h"

namespace engine {

namespace {

// The value at t from keys in any order, using the nearest key at or before t and at or after it.
template <class Key, class Value, class Get, class Blend>
Value Sample(const std::vector<Key>& keys, float t, GradientMode mode, Value none, Get get, Blend blend) {
    if (keys.empty()) return none;
    const Key* before = nullptr;
    const Key* after = nullptr;
    for (const Key& key : keys) {
        // The strict comparison lets the first listed of several keys with the same time win.
        if (key.time <= t && (!before || key.time > before->time)) before = &key;
        if (key.time >= t && (!after || key.time < after->time)) after = &key;
    }
    // Outside the keys' range the nearest end key's value holds.
    if (!before) return get(*after);
    if (!after) return get(*before);
    // With keys at 0.3 and 1, t = 0.3 still gives the first value and t = 0.31 the second.
    if (mode == GradientMode::Fixed) return get(*after);
    // Happens when t falls exactly on a key; the blend would divide zero by zero.
    if (after->time == before->time) return get(*before);
    return blend(get(*before), get(*after), (t - before->time) / (after->time - before->time));
}

}  // namespace

Color Gradient::Evaluate(float t) const {
    Color c = Sample(colorKeys, t, mode, Color::white(), [](const GradientColorKey& k) { return k.color; },
                     [](Color a, Color b, float s) { return Color::LerpUnclamped(a, b, s); });
    c.a = Sample(alphaKeys, t, mode, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; },
                 [](float a, float b, float s) { return Mathf::LerpUnclamped(a, b, s); });
    return c;
}

Gradient Gradient::Solid(Color color) {
    Gradient g;
    g.colorKeys = {{color, 0.0f}, {color, 1.0f}};
    g.alphaKeys = {{color.a, 0.0f}, {color.a, 1.0f}};
    return g;
}

}  // namespace engine
