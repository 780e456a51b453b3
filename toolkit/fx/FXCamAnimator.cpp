/*
 * Passes trigger names on to an animator, and finds the component through the main camera, with
 * null for either missing link.
 */
#include "toolkit/fx/FXCamAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace toolkit {

void FXCamAnimator::Trigger(std::string_view trigger) {
    if (animator) animator->SetTrigger(trigger);
}

FXCamAnimator* FXCamAnimator::OfMainCamera() {
    engine::Camera* camera = engine::Camera::main();
    return camera ? camera->GetComponent<FXCamAnimator>() : nullptr;
}

}  // namespace toolkit
