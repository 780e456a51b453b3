#pragma once
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct GradientColorKey {
    Color color;
    float time = 0;
    friend constexpr bool operator==(const GradientColorKey&, const GradientColorKey&) = default;
};

struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
    friend constexpr bool operator==(const GradientAlphaKey&, const GradientAlphaKey&) = default;
};

// Blend interpolates between neighbouring keys; Fixed holds each key's value over the span up to it.
enum class GradientMode { Blend, Fixed };

// A colour function over 0..1 from separate colour and alpha keys (the alpha of a colour key is
// ignored). Without colour keys the colour is white; without alpha keys the alpha is 1.
class Gradient {
public:
    std::vector<GradientColorKey> colorKeys;
    std::vector<GradientAlphaKey> alphaKeys;
    GradientMode mode = GradientMode::Blend;

    Color Evaluate(float t) const;
    static Gradient Solid(Color color);

    friend bool operator==(const Gradient&, const Gradient&) = default;
};

}  // namespace engine
