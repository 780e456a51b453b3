#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/PointerHandlers.h"

namespace toolkit {

// Raises `onHold` once the finger has stayed on it for `holdDuration` seconds (game time).
// It needs a graphic on its object to be touched.
class UIHoldButton : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
    GOBBLER_OBJECT(UIHoldButton, engine::Behaviour, holdDuration, holdTime)
public:
    float holdDuration = 0;
    engine::Event<> onHold;
    float holdTime = -1;  // when the press began; -1 while not pressed

    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnPointerUp(const engine::PointerEventData& data) override;
    void Update() override;
};

}  // namespace toolkit
