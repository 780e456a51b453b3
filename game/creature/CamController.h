#pragma once
#include <cstdint>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"

namespace game {

// The game camera's rig: follows the creature with a critically damped spring per axis (x and y
// can be locked), drives the rig's animation through the phases of a level and keeps one layer
// drawn only up close.
class CamController : public engine::Behaviour {
    GOBBLER_OBJECT(CamController, engine::Behaviour, cam, target, fixedX, fixedY, smoothTime, maxSpeed, anim,
                   nearCullingLayerName, nearCullingDist)
public:
    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::Transform> target;  // the creature, set when it is created
    bool fixedX = false;
    bool fixedY = false;
    engine::Vector3 smoothTime;  // seconds, per axis
    engine::Vector3 maxSpeed;    // world units per second, per axis
    engine::Ref<engine::Animator> anim;
    std::string nearCullingLayerName;
    int32_t nearCullingDist = 0;  // world units
    engine::Vector3 velocity;     // spring state per axis; carried over from level to level
    bool victory = false;
    bool treeEnding = false;

    // One axis of the follow over `deltaTime`: the engine's critically damped spring, which never
    // overshoots its target.
    static float Smooth(float current, float targetValue, float& axisVelocity, float axisSmoothTime,
                        float axisMaxSpeed, float deltaTime);

    void Reset();
    void Victory();
    void Throwing();
    void ThrowEnd();

    void LateUpdate() override;

private:
    void SetBool(const char* name, bool value);
    void ApplyLayerCullDistances();
};

}  // namespace game
