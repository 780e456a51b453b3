#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"

namespace game {

class CoreDef;
class Eatable;

// Spills the coins of a broken target: one after another over `spawnDuration`, each thrown upward
// in a random cone and left to fall. The variants choose where each coin starts.
class CurrencySpawner : public engine::Behaviour {
    GOBBLER_OBJECT(CurrencySpawner, engine::Behaviour, minSpeed, maxSpeed, initDelay, spawnDuration, randomAddRotMax)
public:
    using SpawnedCallback = std::function<void(Eatable&)>;

    float minSpeed = 0;  // world units per second
    float maxSpeed = 0;
    float initDelay = 0;  // seconds of game time before the first coin
    float spawnDuration = 1;  // seconds over which the coins are spread
    engine::Vector3 randomAddRotMax;  // degrees of tilt of the launch direction, either way, per axis
    float spawnDelay = 0;  // seconds between two coins, set at each spawn

    // Releases `count` coins; `spawnedCallback` receives each one right after its launch.
    void Spawn(const CoreDef& coreDef, int32_t count, SpawnedCallback spawnedCallback);

    virtual void Init() {}
    // World position of the next coin: the spawner's own position.
    virtual engine::Vector3 GetNextSpawPosition();

private:
    engine::Routine SpawnRoutine(engine::Ref<const CoreDef> coreDef, int32_t count, SpawnedCallback spawnedCallback);
    void Launch(const CoreDef& coreDef, const SpawnedCallback& spawnedCallback);
};

}  // namespace game
