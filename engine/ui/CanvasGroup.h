#pragma once
#include "engine/core/Component.h"
#include "engine/reflect/Reflect.h"

namespace engine {

class Transform;

// Fades, locks or lets touches through a whole UI subtree at once. Groups multiply down the tree:
// a button under two groups at alpha 0.5 draws at 0.25, and any group that is not interactable
// (or does not block raycasts) switches that off for everything below it.
class CanvasGroup : public Component {
    GOBBLER_OBJECT(CanvasGroup, Component, alpha, interactable, blocksRaycasts, ignoreParentGroups)
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

// What the groups above (and on) an object add up to.
struct CanvasGroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    // This state with `group` applied below it.
    CanvasGroupState Under(const CanvasGroup& group) const;
    // Every group from the object up to the top of its tree.
    static CanvasGroupState Of(const Transform& transform);
};

}  // namespace engine
