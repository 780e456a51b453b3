#pragma once
#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"
#include "game/target/CurrencySpawner.h"

namespace game {

// Starts each coin at a random point of a box around the spawner.
class CurrencyRandomZoneSpawner : public CurrencySpawner {
    GOBBLER_OBJECT(CurrencyRandomZoneSpawner, CurrencySpawner, randomDeltaMax)
public:
    engine::Vector3 randomDeltaMax;  // half-size of the box, in the spawner's local units

    engine::Vector3 GetNextSpawPosition() override;
};

}  // namespace game
