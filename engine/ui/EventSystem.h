#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UiElements.h"

namespace engine {

class Canvas;
class Graphic;

struct RaycastResult {
    Graphic* graphic;
    GameObject* gameObject;
};

// The UI's service in a world: knows the enabled canvases and, in the input phase of every frame
// (before any Update), ray-casts the pointer against the UI and delivers down, up and click to the
// topmost handler. Canvases create it when they are enabled.
class EventSystem : public WorldSystem {
public:
    // The active world's event system; null when that world has no UI.
    static EventSystem* current();

    EventSystem() { hits_.reserve(64); }  // the first tap of play finds its list grown

    void OnInput(World& world) override;

    // The graphics under a screen point that take touches, topmost first: raycast targets whose
    // canvas groups block raycasts.
    // Valid until the next call (the list is kept, so hit tests allocate nothing).
    const std::vector<RaycastResult>& RaycastAll(Vector2 screenPoint) const;

    // The object holding the keyboard (a focused text field); a press elsewhere deselects it.
    GameObject* selected() const { return selected_.get(); }
    void SetSelected(GameObject* object);

    const std::vector<Canvas*>& canvases() const { return canvases_; }
    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);
    void OnComponentDestroyed(Component& component) override;

private:
    void PointerDown(Vector2 position);
    void PointerUp(Vector2 position);
    GameObject* TopmostHit(Vector2 position) const;

    std::vector<Canvas*> canvases_;  // in the order they were enabled
    mutable UiElementCollector collector_;
    mutable std::vector<RaycastResult> hits_;
    Ref<GameObject> pressed_;        // took the press (down or click handler)
    Ref<GameObject> pressedClick_;   // the click handler under the press
    Ref<GameObject> selected_;
};

}  // namespace engine
