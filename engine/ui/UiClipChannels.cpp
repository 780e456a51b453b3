#include "engine/animation/PropertyBindings.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

// What UI clips may drive: a screen's fade ("CanvasGroup" "alpha", with its touch switched off while
// it fades away) and a graphic's colour ("Graphic" "color.a" flashes an image or a text).
const bool registered = [] {
    PropertyBindings::RegisterFloat<CanvasGroup>("alpha", [](CanvasGroup& g, float v) { g.alpha = v; });
    PropertyBindings::RegisterFloat<CanvasGroup>("interactable", [](CanvasGroup& g, float v) { g.interactable = v >= 0.5f; });
    PropertyBindings::RegisterFloat<CanvasGroup>("blocksRaycasts",
                                                 [](CanvasGroup& g, float v) { g.blocksRaycasts = v >= 0.5f; });
    PropertyBindings::RegisterColor<Graphic>(
        "color", [](const Graphic& g) { return g.color; }, [](Graphic& g, Color c) { g.color = c; });
    return true;
}();

}  // namespace
}  // namespace engine
