#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

// What buttons, toggles and text fields share: an interactable switch (also given by the canvas
// groups above) and a tint of their target graphic for the normal, pressed and disabled looks.
class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
    GOBBLER_OBJECT(Selectable, Behaviour, interactable, targetGraphic, normalColor, pressedColor, disabledColor)
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;  // none: the graphic on the same object
    Color normalColor = Color::white();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    // Its own switch and every canvas group above it.
    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }

    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;

private:
    bool pressed_ = false;
};

}  // namespace engine
