/*
 * Scales a random unit-disc point by the radius and lays it flat: its y becomes world z.
 */
#include "game/core/SpawnPoint.h"

#include "engine/core/Transform.h"
#include "engine/math/Random.h"

namespace game {

engine::Vector3 SpawnPoint::GetRandomSpawnPos() const {
    const engine::Vector2 p = engine::Random::insideUnitCircle();
    return transform().position() + engine::Vector3(p.x, 0, p.y) * radius;
}

}  // namespace game
