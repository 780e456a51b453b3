#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class UiDrawList;

// Anything a canvas draws and the pointer can hit. It needs a RectTransform on its object (one is
// added on Awake when missing). Graphics paint in hierarchy order, later siblings on top.
class Graphic : public Behaviour {
    GOBBLER_OBJECT(Graphic, Behaviour, color, raycastTarget)
public:
    Color color = Color::white();
    bool raycastTarget = true;
    // Multiplied into `color` while drawing; a button tints its graphic with it. Not saved.
    Color tint = Color::white();

    RectTransform* rectTransform() const { return GetComponent<RectTransform>(); }
    // Whether a screen point (pixels, bottom-left origin) hits this graphic: inside its rectangle.
    virtual bool Raycast(Vector2 screenPoint) const;
    // Adds its triangles, in screen pixels; `drawColor` already holds the tint and the groups' alpha.
    virtual void Populate(UiDrawList& out, Color drawColor) const = 0;

    // `color` x `tint`, alpha times `groupAlpha`.
    Color DrawColor(float groupAlpha) const;

    void Awake() override;
};

}  // namespace engine
