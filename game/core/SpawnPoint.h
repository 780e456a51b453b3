#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"

namespace game {

// A zone's drop point: dropped eatables appear anywhere in the flat disc around it.
class SpawnPoint : public engine::Component {
    GOBBLER_OBJECT(SpawnPoint, engine::Component, radius)
public:
    float radius = 0;  // world units

    // A uniform point of the disc, from the engine's shared random source (not the level generator).
    engine::Vector3 GetRandomSpawnPos() const;
};

}  // namespace game
