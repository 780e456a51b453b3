#pragma once
#include <vector>

#include "engine/ui/CanvasGroup.h"

namespace engine {

class Canvas;
class Graphic;
class UiDrawList;

// A graphic to draw this frame, with the canvas groups above it added up.
struct UiElement {
    Graphic* graphic;
    CanvasGroupState group;
};

// Every enabled graphic under the enabled canvases, in painting order: canvases by sorting order
// (equal orders by creation), inside a canvas depth-first in hierarchy order. Hit-testing walks
// the same list backwards, so what is drawn on top is hit first. The lists are kept from call to
// call, so collecting every frame allocates nothing.
class UiElementCollector {
public:
    // Room for a screenful of menus from the start, so the first tap or frame of play finds the
    // lists grown.
    UiElementCollector() {
        roots_.reserve(16);
        elements_.reserve(512);
    }
    const std::vector<UiElement>& Collect(const std::vector<Canvas*>& canvases);

private:
    std::vector<Canvas*> roots_;
    std::vector<UiElement> elements_;
};

// The triangles of the canvases' graphics, in painting order; fully faded graphics are left out.
// Letters baked on the way reach their textures before this returns.
void BuildUiDrawList(const std::vector<Canvas*>& canvases, UiElementCollector& collector, UiDrawList& out);

}  // namespace engine
