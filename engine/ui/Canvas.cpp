#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/ui/EventSystem.h"

namespace engine {

float Canvas::scaleFactor() const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.0f;
    // Blended in log space, so a screen twice as wide and half as tall sits at scale 1 with 0.5.
    const float byWidth = std::log2(Screen::width() / referenceResolution.x);
    const float byHeight = std::log2(Screen::height() / referenceResolution.y);
    const float factor = std::exp2(Mathf::Lerp(byWidth, byHeight, matchWidthOrHeight));
    return factor > 0 ? factor : 1.0f;
}

bool Canvas::isSortingRoot() const {
    if (overrideSorting) return true;
    const Transform* parent = transform().parent();
    return !parent || !parent->gameObject().GetComponentInParent<Canvas>(true);
}

void Canvas::OnEnable() { world()->System<EventSystem>().AddCanvas(*this); }

void Canvas::OnDisable() {
    if (auto* events = world()->FindSystem<EventSystem>()) events->RemoveCanvas(*this);
}

}  // namespace engine
