/*
 * Static helpers that place UI elements over world points, test what lies under a touch and empty
 * a parent object. Without a camera, canvas or event system they leave things as they are or
 * report no block.
 */
#include "toolkit/ui/UIUtils.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "toolkit/ui/UIInputBlocker.h"

namespace toolkit {

void UIUtils::DestroyChildren(engine::Transform& parent) {
    // Held by value, so the loop does not depend on the parent's own list while children are
    // switched off and destroyed.
    const std::vector<engine::Transform*> children = parent.children();
    for (engine::Transform* child : children) {
        child->gameObject().SetActive(false);
        child->world()->Destroy(&child->gameObject());
    }
}

void UIUtils::AlignToWorldPosition(engine::Vector3 worldPosition, engine::RectTransform* uiObjectToAlign) {
    const engine::Camera* camera = engine::Camera::main();
    if (!uiObjectToAlign || !camera) return;
    const engine::Vector3 viewport = camera->WorldToViewportPoint(worldPosition);
    if (viewport.z <= 0) return;
    const engine::Canvas* canvas = uiObjectToAlign->GetComponentInParent<engine::Canvas>(true);
    const engine::RectTransform* canvasRect = canvas ? canvas->GetComponent<engine::RectTransform>() : nullptr;
    if (!canvasRect) return;
    const engine::Vector2 size = canvasRect->rect().size();
    // Viewport coordinates run from 0 to 1 from a corner, local ones from the centre: on a canvas
    // 800 wide, 0.75 gives 600 - 400 = 200.
    uiObjectToAlign->transform().localPosition = {viewport.x * size.x - size.x / 2, viewport.y * size.y - size.y / 2, 0};
}

void UIUtils::AlignToWorldObject(const engine::Transform* worldObject, engine::RectTransform* uiObjectToAlign) {
    if (worldObject) AlignToWorldPosition(worldObject->position(), uiObjectToAlign);
}

bool UIUtils::IsInputBlocked(engine::Vector2 inputPos) {
    const engine::EventSystem* events = engine::EventSystem::current();
    if (!events) return false;
    // Looks through all hits, not just the first, so a button lying under another graphic still
    // blocks. The component must sit on the hit object itself; parents are not searched.
    for (const engine::RaycastResult& hit : events->RaycastAll(inputPos)) {
        if (hit.gameObject->GetComponent<engine::Button>()) return true;
        if (hit.gameObject->GetComponent<UIInputBlocker>()) return true;
    }
    return false;
}

}  // namespace toolkit
