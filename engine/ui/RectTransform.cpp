/*
 * Turns anchors, pivot, size and local scale into a place on the screen. placement() recurses up
 * to the topmost rectangle, then each level on the way back resolves itself against its parent's
 * result. Every call repeats that walk, so its cost grows with the depth of the tree.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine {

Rect UiPlacement::screenRect() const {
    // A negative scale swaps the corners, so they are sorted again before the rectangle is built.
    const Vector2 a = ToScreen(local.min());
    const Vector2 b = ToScreen(local.max());
    return Rect::MinMaxRect(Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y));
}

Vector2 UiPlacement::ToLocal(Vector2 screenPoint) const {
    const Vector2 d = screenPoint - origin;
    // An axis scaled to zero has no inverse; its points all map to 0, the pivot.
    return {scale.x != 0 ? d.x / scale.x : 0, scale.y != 0 ? d.y / scale.y : 0};
}

Vector2 RectTransform::anchoredPosition() const {
    const Vector3 p = transform().localPosition;
    return {p.x, p.y};
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    Vector3& p = transform().localPosition;
    p.x = position.x;
    p.y = position.y;
}

RectTransform* RectTransform::parentRect() const {
    const Transform* parent = transform().parent();
    return parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}

UiPlacement RectTransform::placement() const {
    const RectTransform* parent = parentRect();
    if (!parent) {
        // A top canvas covers the whole screen, in its own units.
        if (const Canvas* canvas = GetComponent<Canvas>()) {
            const float factor = canvas->scaleFactor();
            const Vector2 size{Screen::width() / factor, Screen::height() / factor};
            // The origin cancels the pivot offset: 1600 pixels at factor 2 give 800 units, and
            // with pivot 0.5 the left edge is -400 * 2 + 800 = 0.
            return {Rect(-Vector2::Scale(size, pivot), size), Vector2::Scale(size, pivot) * factor, {factor, factor}};
        }
    }
    // A loose rectangle without a canvas lays out against the screen in plain pixels.
    const UiPlacement outer =
        parent ? parent->placement()
               : UiPlacement{Rect(0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())),
                             Vector2::zero(),
                             {1, 1}};
    const Rect& area = outer.local;
    const Vector2 anchorLow = area.min() + Vector2::Scale(anchorMin, area.size());
    const Vector2 anchorHigh = area.min() + Vector2::Scale(anchorMax, area.size());
    const Vector2 span = anchorHigh - anchorLow;
    // With anchors 0 and 1 in a parent 800 wide, a sizeDelta of -20 gives 780; with equal anchors
    // the span is 0 and sizeDelta is the size.
    const Vector2 size = span + sizeDelta;
    const Vector2 pivotInParent = anchorLow + Vector2::Scale(span, pivot) + anchoredPosition();
    const Vector3 localScale = transform().localScale;
    UiPlacement placed;
    placed.local = Rect(-Vector2::Scale(size, pivot), size);
    placed.origin = outer.ToScreen(pivotInParent);
    placed.scale = Vector2::Scale(outer.scale, {localScale.x, localScale.y});
    return placed;
}

}  // namespace engine
