#pragma once
#include "engine/math/Vector2.h"

namespace engine {

class GameObject;

// What a UI handler learns about the pointer.
struct PointerEventData {
    Vector2 position;            // screen pixels, bottom-left origin
    GameObject* pressed = nullptr;  // the object that took the press
};

// Interfaces a UI component implements to hear the pointer. The event system delivers each event
// to the first enabled handler on the hit object or above it.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};

// Sent to the handler that took the press, wherever the pointer is released.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};

// Sent when the release lands on the same handler that took the press.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};

// Sent to the selected object (a focused text field) when a press lands elsewhere.
class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

}  // namespace engine
