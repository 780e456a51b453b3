/*
 * Copies the main camera's rotation each frame, and keeps its own when there is none.
 */
#include "toolkit/fx/FacingCamera.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace toolkit {

void FacingCamera::LateUpdate() {
    if (engine::Camera* camera = engine::Camera::main()) transform().SetRotation(camera->transform().rotation());
}

}  // namespace toolkit
