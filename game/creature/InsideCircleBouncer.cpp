/*
 * Mirrors the velocity of eatables that have left the radius and sets them back on it, in each
 * physics step.
 */
#include "game/creature/InsideCircleBouncer.h"

#include "engine/core/Transform.h"
#include "game/core/Zone.h"
#include "game/creature/Eatable.h"

namespace game {

void InsideCircleBouncer::FixedUpdate() {
    if (!zone) return;
    const engine::Vector3 origin = transform().position();
    for (const auto& eatable : zone->eatables) {
        // Kinematic bodies are skipped, as physics does not drive them by velocity.
        if (!eatable || !eatable->Body || eatable->Body->isKinematic) continue;
        engine::Rigidbody& body = *eatable->Body;
        const engine::Vector3 d = body.position() - origin;
        if (d.sqrMagnitude() <= radius * radius) continue;
        const engine::Vector3 n = d / d.magnitude();
        const engine::Vector3 v = body.velocity();
        // Reverses only the part along n: with n = (1, 0, 0), velocity (3, 0, 1) becomes (-3, 0,
        // 1).
        body.SetVelocity(v - 2 * engine::Vector3::Dot(v, n) * n);
        body.SetPosition(origin + n * radius);
    }
}

}  // namespace game
