/*
 * Accumulates a heading every fixed step and writes it as the whole rotation, with x and z at 0.
 */
#include "game/creature/Rotate.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void Rotate::FixedUpdate() {
    const float step = unscaledTime ? engine::Time::fixedUnscaledDeltaTime : engine::Time::deltaTime;
    angle += rotationSpeed * step;
    transform().SetRotation(engine::Quaternion::Euler(0, angle, 0));
}

}  // namespace game
