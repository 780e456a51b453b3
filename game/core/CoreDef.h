#pragma once
#include <cstdint>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/ambiance/BgDef.h"
#include "game/core/Level.h"
#include "game/core/LevelDef.h"
#include "game/core/ZonePoolDef.h"
#include "game/creature/Eatable.h"
#include "game/creature/EaterState.h"
#include "game/creature/TongueDef.h"
#include "game/target/Throwed.h"

namespace game {

// The game's tuning: the level table, the zone pools, the templates and every score value.
class CoreDef : public engine::Asset {
    GOBBLER_OBJECT(CoreDef, engine::Asset, eaterStates, levelPrefab, firstZonePool, lastZonesListPool,
                   treeLastZonesListPool, eatablePrefab, eatablePrefabNew, eatableBadPrefab, eatableFinalWallPrefab,
                   eatableCurrencyPrefab, eatableInitSpeed, goodPerZones, tongueDef, bulletTimeRation, throwedPrefab,
                   throwedPrefabNew, throwDeltaPos, throwDuration, throwingSpeed, eatScore, nearMissScore,
                   perfectZoneScore, perfectComboInc, perfectFinishScore, chestCurrencyEatDelay, fireMaxScore,
                   fireDecSpeed, bgDef, bgDefNew, levels, levelsEnd)
public:
    // Where the editor keeps the obstacle definitions; only tooling reads it.
    static constexpr const char* ObstaclesDir = "Assets/Conf/Obstacles";

    std::vector<EaterState> eaterStates;  // the creature's size stages, smallest first
    engine::Ref<Level> levelPrefab;
    engine::Ref<ZonePoolDef> firstZonePool;
    std::vector<engine::Ref<ZonePoolDef>> lastZonesListPool;      // closing zones without "TreeEnding"
    std::vector<engine::Ref<ZonePoolDef>> treeLastZonesListPool;  // closing zones with "TreeEnding"
    engine::Ref<Eatable> eatablePrefab;     // GOOD without "NewEnviro"
    engine::Ref<Eatable> eatablePrefabNew;  // GOOD with "NewEnviro"
    engine::Ref<Eatable> eatableBadPrefab;
    engine::Ref<Eatable> eatableFinalWallPrefab;
    engine::Ref<Eatable> eatableCurrencyPrefab;
    float eatableInitSpeed = 0;  // per second, towards the zone
    int32_t goodPerZones = 0;
    TongueDef tongueDef;  // tongue speeds, roll-out time scale and fire-mode extra reach
    float bulletTimeRation = 0.25f;  // time scale while the tongue rolls out
    engine::Ref<Throwed> throwedPrefab;     // without "NewEnviro"
    engine::Ref<Throwed> throwedPrefabNew;  // with "NewEnviro"
    engine::Vector3 throwDeltaPos;  // in the thrower's local directions
    float throwDuration = 0;        // seconds of one whole throwing run
    float throwingSpeed = 0;        // world units per second
    int32_t eatScore = 1;
    int32_t nearMissScore = 1;
    int32_t perfectZoneScore = 10;
    int32_t perfectComboInc = 1;
    int32_t perfectFinishScore = 10;
    float chestCurrencyEatDelay = 0;  // seconds
    int32_t fireMaxScore = 0;         // a full fire gauge
    float fireDecSpeed = 0;           // gauge points per second of game time
    BgDef bgDef;                      // background props without "NewEnviro"
    BgDef bgDefNew;                   // background props with "NewEnviro"
    std::vector<engine::Ref<LevelDef>> levels;     // in play order
    std::vector<engine::Ref<LevelDef>> levelsEnd;  // cycled once the player is past `levels`

    // The definition that serves level `index` (0 = first level). Null only when `levels` is empty.
    LevelDef* GetLevel(int32_t index) const;
};

}  // namespace game
