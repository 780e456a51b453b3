#include "game/core/InputController.h"

#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "toolkit/ui/UIUtils.h"

namespace game {
namespace {

constexpr float touchRayLength = 100;

}  // namespace

// A press on a button or a UI blocker belongs to the user interface, not to the game.
bool InputController::IsInputBlocked(engine::Vector2 position) const { return toolkit::UIUtils::IsInputBlocked(position); }

void InputController::Update() {
    using engine::Input;
    if (!core) return;
    const engine::Vector2 position = Input::pointerPosition();
    // A frame can hold both edges: a tap shorter than a frame (down, then up) or a lift followed by
    // a new press (up, then down). Each edge still reaches the game, in the order it happened.
    if (Input::pointerUp() && Input::pointerHeld()) Release();
    if (Input::pointerDown() && !IsInputBlocked(position)) {
        Press(position);
        if (Input::pointerUp() && !Input::pointerHeld()) Release();
        return;
    }
    if (Input::pointerHeld() && downValid) {
        const float unit = maxDirDistScreenRatioWidth * static_cast<float>(engine::Screen::width());
        const engine::Vector3 drag = engine::Vector3(position.x, position.y, 0) - downPos;
        core->InputMove(engine::Vector3(drag.x / unit, drag.y / unit, 0));
        return;
    }
    // A release reaches the game even when the press was taken by the user interface.
    if (Input::pointerUp() && !Input::pointerHeld()) Release();
}

void InputController::Press(engine::Vector2 position) {
    downPos = engine::Vector3(position.x, position.y, 0);
    core->InputDown(TouchedPoint(position));
    downValid = true;
}

void InputController::Release() {
    core->InputUp();
    downValid = false;
}

engine::Vector3 InputController::TouchedPoint(engine::Vector2 position) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return engine::Vector3();
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(camera->ScreenPointToRay(position), touchRayLength,
                                  engine::Physics::DefaultRaycastLayers, hit)) {
        return engine::Vector3();
    }
    return hit.point;
}

}  // namespace game
