#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"

namespace engine {

CanvasGroupState CanvasGroupState::Under(const CanvasGroup& group) const {
    const CanvasGroupState outer = group.ignoreParentGroups ? CanvasGroupState{} : *this;
    return {outer.alpha * Mathf::Clamp01(group.alpha), outer.interactable && group.interactable,
            outer.blocksRaycasts && group.blocksRaycasts};
}

CanvasGroupState CanvasGroupState::Of(const Transform& transform) {
    // The groups apply from the top of the tree down: the parent's state first.
    const CanvasGroupState outer = transform.parent() ? Of(*transform.parent()) : CanvasGroupState{};
    const auto* group = transform.gameObject().GetComponent<CanvasGroup>();
    return group ? outer.Under(*group) : outer;
}

}  // namespace engine
