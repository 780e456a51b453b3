#pragma once
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

// Raises `onClick` when a press and its release both land on it while it is interactable.
class Button : public Selectable, public IPointerClickHandler {
    GOBBLER_OBJECT(Button, Selectable)
public:
    Event<> onClick;

    void OnPointerClick(const PointerEventData& data) override;
};

}  // namespace engine
