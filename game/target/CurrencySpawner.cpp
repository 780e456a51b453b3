/*
 * Releases a number of coins over a set duration from a routine that Spawn starts. After the
 * initial delay the routine launches, frame by frame, the coins that have fallen due. Launch gets
 * a coin from the pools manager, places it through the overridable position method, activates and
 * throws it, then hands it to the callback. The running routine reads the delay from the member,
 * so a new Spawn also changes the pace of one still going.
 */
#include "game/target/CurrencySpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "game/core/CoreDef.h"
#include "game/creature/Eatable.h"
#include "toolkit/pooling/PoolsManager.h"

namespace game {

void CurrencySpawner::Spawn(const CoreDef& coreDef, int32_t count, SpawnedCallback spawnedCallback) {
    // Runs before the delay is computed, so an override may still adjust the duration.
    Init();
    // Ten coins over 1 second leave 0.1 seconds apart; the check avoids dividing by zero.
    spawnDelay = count > 0 ? spawnDuration / static_cast<float>(count) : 0;
    StartRoutine(SpawnRoutine(&coreDef, count, std::move(spawnedCallback)));
}

engine::Vector3 CurrencySpawner::GetNextSpawPosition() { return transform().position(); }

engine::Routine CurrencySpawner::SpawnRoutine(engine::Ref<const CoreDef> coreDef, int32_t count,
                                              SpawnedCallback spawnedCallback) {
    co_await engine::Seconds(initDelay);
    float nextSpawnTime = engine::Time::time;
    if (count <= 0) co_return;
    int32_t launched = 0;
    while (true) {
        // A long frame lets several coins leave at once.
        while (engine::Time::time >= nextSpawnTime && launched < count) {
            if (!coreDef) co_return;
            Launch(*coreDef, spawnedCallback);
            // Advances from the due time, not the current time, so lateness doesn't add up: at a
            // delay of 0.1, a frame of 0.25 seconds launches the coins due at 0.1 and 0.2.
            nextSpawnTime += spawnDelay;
            ++launched;
        }
        if (launched >= count) co_return;
        co_await engine::EndOfFrame();
    }
}

void CurrencySpawner::Launch(const CoreDef& coreDef, const SpawnedCallback& spawnedCallback) {
    Eatable* coin = toolkit::PoolsManager::InstantiatePrefab(coreDef.eatableCurrencyPrefab, &transform());
    // The routine counts this turn as launched all the same, so it still ends.
    if (!coin) return;
    coin->transform().SetPosition(GetNextSpawPosition());
    coin->gameObject().SetActive(true);
    const float x = engine::Random::Range(-randomAddRotMax.x, randomAddRotMax.x);
    const float y = engine::Random::Range(-randomAddRotMax.y, randomAddRotMax.y);
    const float z = engine::Random::Range(-randomAddRotMax.z, randomAddRotMax.z);
    // With zero tilt ranges the coin flies straight along the spawner's up direction.
    const engine::Vector3 direction = engine::Quaternion::Euler(x, y, z) * transform().up();
    coin->Setup(EatableType::CURRENCY);
    coin->SetActive();
    if (engine::Rigidbody* body = coin->Body.get()) {
        body->SetVelocity(direction * engine::Random::Range(minSpeed, maxSpeed));
        body->useGravity = true;
    }
    if (spawnedCallback) spawnedCallback(*coin);
}

}  // namespace game
