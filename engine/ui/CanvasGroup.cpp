#include "engine/ui/CanvasGroup.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"

namespace engine {

CanvasGroupState CanvasGroupState::Under(const CanvasGroup& group) const {
    const CanvasGroupState outer = group.ignoreParentGroups ? CanvasGroupState{} : *this;
    return {outer.alpha * Mathf::Clamp01(group.alpha), outer.interactable && group.interactable,
            outer.blocksRaycasts && group.blocksRaycasts};
}

CanvasGroupState CanvasGroupState::Of(const Transform& transform) {
    std::vector<const CanvasGroup*> groups;
    for (const Transform* t = &transform; t; t = t->parent()) {
        if (const auto* g = t->gameObject().GetComponent<CanvasGroup>()) groups.push_back(g);
    }
    CanvasGroupState state;
    for (auto it = groups.rbegin(); it != groups.rend(); ++it) state = state.Under(**it);
    return state;
}

}  // namespace engine
