#pragma once
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/Reflect.h"

namespace engine {

// The root of a UI tree, drawn over the whole screen after the cameras. Its units follow a
// reference resolution: a layout made for 1080 x 1920 keeps its proportions on any screen,
// scaled by the screen's width, its height or a blend of the two (`matchWidthOrHeight` 0..1).
// A canvas below another one is part of it, unless it overrides the sorting.
class Canvas : public Behaviour {
    GOBBLER_OBJECT(Canvas, Behaviour, sortingOrder, overrideSorting, referenceResolution, matchWidthOrHeight)
public:
    int32_t sortingOrder = 0;       // higher draws on top and is hit first
    bool overrideSorting = false;   // a nested canvas drawn by its own sorting order
    Vector2 referenceResolution{1080, 1920};  // zero or negative: one unit per pixel
    float matchWidthOrHeight = 0.5f;

    // Screen pixels per canvas unit.
    float scaleFactor() const;
    // Drawn and hit-tested as its own layer: a top canvas, or a nested one overriding the sorting.
    bool isSortingRoot() const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
