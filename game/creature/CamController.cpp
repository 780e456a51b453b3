/*
 * Moves the rig towards its target one axis at a time and passes the phases of a level to the
 * animator. Reset has to open each run: it lowers the phase flags and reads the tree ending
 * feature. The other phase calls only raise flags, which stay up until the next Reset. LateUpdate
 * uses two of them to decide whether to follow.
 */
#include "game/creature/CamController.h"

#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "game/core/AnimatorNames.h"
#include "game/services/FeatureActive.h"
#include "game/services/Features.h"

namespace game {

float CamController::Smooth(float current, float targetValue, float& axisVelocity, float axisSmoothTime,
                            float axisMaxSpeed, float deltaTime) {
    // The velocity is read and written back, so each axis needs its own, kept from frame to frame.
    return engine::Mathf::SmoothDamp(current, targetValue, axisVelocity, axisSmoothTime, axisMaxSpeed, deltaTime);
}

// Follows after everything has moved this frame, the creature's jump included.
void CamController::LateUpdate() {
    // After a win on the tree ending the rig's animation owns the camera.
    if (!target || (victory && treeEnding)) return;
    const float dt = engine::Time::deltaTime;
    const engine::Vector3 from = transform().position();
    const engine::Vector3 to = target->position();
    engine::Vector3 next;
    next.z = Smooth(from.z, to.z, velocity.z, smoothTime.z, maxSpeed.z, dt);
    // A locked axis keeps the rig's own position, not the target's, and leaves its spring velocity
    // untouched.
    next.x = fixedX ? from.x : Smooth(from.x, to.x, velocity.x, smoothTime.x, maxSpeed.x, dt);
    next.y = fixedY ? from.y : Smooth(from.y, to.y, velocity.y, smoothTime.y, maxSpeed.y, dt);
    transform().SetPosition(next);
}

void CamController::Reset() {
    if (anim) anim->SetTrigger(Anim::CamReset);
    victory = false;
    SetBool(Anim::Victory, false);
    // Read only here, so a feature change takes effect from the next Reset.
    treeEnding = FeatureActive(Features::FEAT_TREE_ENDING);
    SetBool(Anim::TreeEnding, treeEnding);
    SetBool(Anim::Throwing, false);
    SetBool(Anim::ThrowEnd, false);
    ApplyLayerCullDistances();
}

void CamController::Victory() {
    SetBool(Anim::Victory, true);
    // Without the tree ending the camera goes on following after a win.
    victory = true;
}

void CamController::Throwing() { SetBool(Anim::Throwing, true); }

void CamController::ThrowEnd() { SetBool(Anim::ThrowEnd, true); }

void CamController::SetBool(const char* name, bool value) {
    if (anim) anim->SetBool(name, value);
}

void CamController::ApplyLayerCullDistances() {
    if (!cam) return;
    // Zero means the layer has no limit of its own: with the named layer at 8 and nearCullingDist
    // 40, only entry 8 becomes 40.
    std::vector<float> distances(engine::LayerMask::kLayerCount, 0.0f);
    const int layer = engine::LayerMask::NameToLayer(nearCullingLayerName);
    if (layer >= 0) {
        distances[static_cast<size_t>(layer)] = static_cast<float>(nearCullingDist);
    } else {
        // Every layer then draws as far as the camera sees.
        engine::Log::Warning("CamController: no layer named \"" + nearCullingLayerName + "\" to draw up close", this);
    }
    cam->layerCullDistances = distances;
}

}  // namespace game
