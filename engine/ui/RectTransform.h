#pragma once
#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/Reflect.h"

namespace engine {

// Where a UI rectangle lands on the screen: its own rectangle (relative to its pivot, in the
// units of its canvas) and the mapping of those units to screen pixels.
struct UiPlacement {
    Rect local;                 // relative to the pivot
    Vector2 origin;             // the pivot, screen pixels from the bottom-left
    Vector2 scale{1, 1};        // screen pixels per unit, canvas scaling and local scales included

    Rect screenRect() const;
    Vector2 ToScreen(Vector2 localPoint) const { return origin + Vector2::Scale(localPoint, scale); }
    Vector2 ToLocal(Vector2 screenPoint) const;
};

// The rectangle of a UI object, laid out inside its parent's rectangle by anchors and pivot.
// It sits next to the object's Transform instead of replacing it, so animation, parenting and
// everything else that moves transforms keeps working on UI objects unchanged: the Transform's
// local position (x, y) is the anchored position (the pivot's offset from the anchor point) and its
// local scale (x, y) scales the rectangle and its children about the pivot. Rotation is not applied.
class RectTransform : public Component {
    GOBBLER_OBJECT(RectTransform, Component, anchorMin, anchorMax, pivot, sizeDelta)
public:
    Vector2 anchorMin{0.5f, 0.5f};  // 0..1 of the parent's rectangle
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};      // 0..1 of its own rectangle
    Vector2 sizeDelta{100, 100};    // size minus the span between the anchors

    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);

    // Its rectangle relative to its pivot, in its canvas's units.
    Rect rect() const { return placement().local; }
    Rect screenRect() const { return placement().screenRect(); }
    // Worked out through the parents each time, so it is never stale.
    UiPlacement placement() const;

    // The UI rectangle of the parent object, or null at the top of a UI tree.
    RectTransform* parentRect() const;
};

}  // namespace engine
