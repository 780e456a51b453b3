#pragma once
#include <string>

#include "engine/reflect/Reflect.h"
#include "toolkit/pooling/PrefabSpawner.h"

namespace game {

// Shows the theme's variant `prefabId` of a decoration, the fire one while the creature burns.
// A theme change that keeps the same template keeps the clone in place.
class AmbiancePrefabSpawner : public toolkit::PrefabSpawner {
    GOBBLER_OBJECT(AmbiancePrefabSpawner, toolkit::PrefabSpawner, prefabId)
public:
    std::string prefabId;

    void Awake() override;
    void SpawnAmbiance();

    // Handed out again: the theme may have changed while it waited in the pool.
    void OnReset() override;
    void OnRelease() override;

private:
    bool inPool_ = false;  // given back: theme changes wait for the next hand-out
    bool warned_ = false;  // a missing entry is reported once
};

}  // namespace game
