/*
 * Picks each coin's start within a box centred on the spawner. The offset is local, so the box
 * follows the spawner's position, rotation and scale.
 */
#include "game/target/CurrencyRandomZoneSpawner.h"

#include "engine/core/Transform.h"
#include "engine/math/Random.h"

namespace game {

engine::Vector3 CurrencyRandomZoneSpawner::GetNextSpawPosition() {
    const float x = engine::Random::Range(-randomDeltaMax.x, randomDeltaMax.x);
    const float y = engine::Random::Range(-randomDeltaMax.y, randomDeltaMax.y);
    const float z = engine::Random::Range(-randomDeltaMax.z, randomDeltaMax.z);
    return transform().TransformPoint({x, y, z});
}

}  // namespace game
