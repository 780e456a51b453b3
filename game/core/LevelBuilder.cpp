#include "game/core/LevelBuilder.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "game/core/CoreController.h"
#include "game/core/Level.h"
#include "game/core/SpawnPoint.h"
#include "game/core/Zone.h"
#include "game/core/ZonePoolDef.h"
#include "game/creature/Eatable.h"
#include "game/creature/Mover.h"
#include "game/creature/Rail.h"
#include "game/services/FeatureActive.h"
#include "game/services/Features.h"
#include "toolkit/pooling/PoolsManager.h"
#include "toolkit/random/RandomExtensions.h"
#include "toolkit/random/RandomPoolUtils.h"

namespace game {
namespace {

using toolkit::RandomExtensions;

float Sign(bool positive) { return positive ? 1.0f : -1.0f; }

}  // namespace

void LevelBuilder::CreateLevel() {
    CoreController& core = core_;
    // A build that stops early leaves nothing of the previous level to play against.
    core.CurrentLevel = nullptr;
    core.CurrentZone = nullptr;
    core.NextZone = nullptr;
    core.RemainingToEat = 0;
    core.MaxToEat = 0;
    core.currentZoneIdx = 0;
    CoreDef* def = core.coreDef.get();
    if (!def) {
        engine::Log::Error("CoreController has no coreDef: no level to build", &core);
        return;
    }
    LevelDef* levelDef = def->GetLevel(core.LevelIdx);
    core.currentLevelDef = levelDef;
    if (!levelDef) return;

    Level* level = toolkit::PoolsManager::InstantiatePrefab(
        core.OverrideLevelPrefab ? core.OverrideLevelPrefab : def->levelPrefab, core.instanceCont.get());
    if (!level) return;
    core.CurrentLevel = level;
    level->gameObject().name = levelDef->name;
    level->Setup();
    level->gameObject().SetActive(true);

    engine::Prng& random = core.random;
    engine::Vector3 cursor;
    float goodDir = Sign(RandomExtensions::Bool(random));
    float obstacleDir = goodDir;
    CreateZone(random, cursor, goodDir, obstacleDir, true, false, def->firstZonePool.get());

    const auto& middle = levelDef->zonesPoolOrder;
    if (levelDef->zoneCount > 0 && middle.empty()) {
        engine::Log::Error("LevelDef " + levelDef->name + " has no zonesPoolOrder", levelDef);
    }
    for (int32_t i = 0; i < levelDef->zoneCount && !middle.empty(); ++i) {
        CreateZone(random, cursor, goodDir, obstacleDir, false, false, middle[static_cast<size_t>(i) % middle.size()].get());
    }

    const auto& closing = FeatureActive(Features::FEAT_TREE_ENDING) ? def->treeLastZonesListPool : def->lastZonesListPool;
    for (size_t j = 0; j < closing.size(); ++j) {
        CreateZone(random, cursor, goodDir, obstacleDir, false, j + 1 == closing.size(), closing[j].get());
    }

    core.MaxToEat = core.RemainingToEat;
    if (!level->zones.empty()) {
        core.CurrentZone = level->zones.front();
        core.NextZone = level->GetNextZone(core.CurrentZone.get());
    }
    core.ActivateReachableZones();
}

void LevelBuilder::CreateZone(engine::Prng& random, engine::Vector3& cursor, float& goodDir, float& obstacleDir,
                              bool first, bool last, const ZonePoolDef* zonePool) {
    if (!core_.CurrentLevel) {
        engine::Log::Error("CreateZone called without a level to build in", &core_);
        return;
    }
    const ZonePoolElem* elem = nullptr;
    if (zonePool && !zonePool->zonesPool.empty()) {
        elem = &zonePool->zonesPool[static_cast<size_t>(RandomExtensions::ListIndex(random, zonePool->zonesPool))];
    }
    if (!elem || !elem->zonePrefab) {
        engine::Log::Error("Zone pool " + (zonePool ? zonePool->name : std::string("(none)")) + " has no zone to build",
                           zonePool);
        return;
    }
    const Zone& prefab = *elem->zonePrefab;
    CreateBg(cursor.x, cursor.z, cursor.z + static_cast<float>(prefab.zoneAddPreDelta + prefab.zoneAddPostDelta));
    cursor.z += static_cast<float>(prefab.zoneAddPreDelta);

    Zone* zone = toolkit::PoolsManager::InstantiatePrefab(elem->zonePrefab, &core_.CurrentLevel->transform());
    if (!zone) return;
    zone->transform().SetPosition(cursor);
    zone->last = last;
    core_.CurrentLevel->AddZone(*zone);
    zone->gameObject().SetActive(true);
    if (auto* mover = zone->GetComponent<Mover>()) mover->direction = goodDir;

    cursor.z += static_cast<float>(prefab.zoneAddPostDelta);
    if (!prefab.postDeltaPool.empty()) {
        const engine::Vector2 shift =
            prefab.postDeltaPool[static_cast<size_t>(RandomExtensions::ListIndex(random, prefab.postDeltaPool))];
        cursor.x += shift.x;
        cursor.y += shift.y;
    }
    // The start platform carries nothing, hears no state and leaves the directions alone.
    if (first) return;

    if (zone->obstacleRail) FillObstacleRail(*zone, *elem, random, obstacleDir);
    FillGoodRails(*zone, goodDir);
    if (zone->goodSpawner) FillDropPoint(*zone);
    zone->SetLater();
    zone->InitGlobal();
    if (zone->throwTarget) {
        CoreController* core = &core_;
        zone->throwTarget->onBreak.AddListener(core, [core] { core->OnBreakChest(); });
    }
    goodDir = -goodDir;
}

void LevelBuilder::FillObstacleRail(Zone& zone, const ZonePoolElem& elem, engine::Prng& random, float& obstacleDir) {
    const ObstacleDef* obstacle = core_.ForceObstacle ? core_.ForceObstacle.get() : elem.obstacleDef.get();
    if (!obstacle) {
        engine::Log::Warning("Zone " + zone.gameObject().name + " has an obstacle rail but no obstacleDef", &zone);
        return;
    }
    const CircularRailDef& rd = obstacle->railDef;
    const LevelDef& levelDef = *core_.currentLevelDef;
    float speedFactor =
        rd.speedMul * RandomExtensions::MinMax(random, levelDef.minObstaclesSpeedMult, levelDef.maxObstaclesSpeedMult);
    if (rd.allowMirror) speedFactor *= obstacleDir;
    Rail& rail = *zone.obstacleRail;
    rail.Setup(speedFactor);

    const EatableType type = zone.last ? EatableType::FINAL_WALL : EatableType::BAD;
    bool created = false;
    for (int32_t slot : rd.spawnIndexes) {
        Eatable* eatable = CreateAttachedEatable(type, rail.transform(), false);
        if (!eatable) continue;
        rail.AddObject(*eatable, slot);
        zone.Assign(*eatable);
        created = true;
    }
    // Obstacles alternate their direction among the zones that actually carry some.
    if (created) obstacleDir = -obstacleDir;
    rail.Apply();
}

void LevelBuilder::FillGoodRails(Zone& zone, float goodDir) {
    float d = goodDir;
    for (size_t i = 0; i < zone.goodRails.size(); ++i) {
        Rail* rail = zone.goodRails[i].get();
        if (!rail) {
            engine::Log::Warning("Zone " + zone.gameObject().name + ": goodRails[" + std::to_string(i) + "] is missing",
                                 &zone);
            continue;
        }
        d = -d;
        const CircularRailDef& sd = rail->spawnDef;
        rail->Setup(sd.allowMirror ? sd.speedMul * d : sd.speedMul);
        for (int32_t slot : sd.spawnIndexes) {
            Eatable* eatable = CreateAttachedEatable(rail->type, rail->transform(), zone.optional);
            if (!eatable) continue;
            eatable->SetIndex(rail->ambianceIndex);
            rail->AddObject(*eatable, slot);
            zone.Assign(*eatable);
        }
        rail->Apply();
    }
}

void LevelBuilder::FillDropPoint(Zone& zone) {
    for (int32_t i = 0; i < core_.coreDef->goodPerZones; ++i) {
        Eatable* eatable = CreateEatableSpawned(EatableType::GOOD, *zone.goodSpawner, zone.transform(), zone.optional);
        if (eatable) zone.Assign(*eatable);
    }
}

void LevelBuilder::CreateBg(float xCenter, float zMin, float zMax) {
    const CoreDef& def = *core_.coreDef;
    const BgDef& bg = FeatureActive(Features::FEAT_NEW_ENVIRO) ? def.bgDefNew : def.bgDef;
    engine::Prng& random = core_.random;
    for (int32_t i = 0; i < bg.propsCountPerZone; ++i) {
        BackgroundProp* prefab = toolkit::RandomPoolUtils::DrawElementFromPool(random, bg.propsPool).get();
        if (!prefab) {
            engine::Log::Warning("BgDef has no background prop to draw");
            continue;
        }
        BackgroundProp* prop = toolkit::PoolsManager::InstantiatePrefab(prefab, core_.bgCont.get());
        if (!prop) continue;
        engine::Transform& t = prop->transform();
        const float side = Sign(RandomExtensions::Bool(random));
        const float dx = RandomExtensions::MinMax(random, std::max(prefab->minX, bg.bgPropMinDeltaX),
                                                  std::max(prefab->minX, bg.bgPropMaxDeltaX));
        const float z = RandomExtensions::MinMax(random, zMin, zMax);
        t.localPosition = {side * dx + xCenter, 0, z};
        t.SetRotation(engine::Quaternion::Euler(0, static_cast<float>(RandomExtensions::MinMax(random, 0, 360)), 0));
        const engine::Vector3 lo = prop->bgPropMinScale;
        const engine::Vector3 hi = prop->bgPropMaxScale;
        if (prop->uniformScaling) {
            const float s = RandomExtensions::MinMax(random, lo.x, hi.x);
            t.localScale = {s, s, s};
        } else {
            const float x = RandomExtensions::MinMax(random, lo.x, hi.x);
            const float y = RandomExtensions::MinMax(random, lo.y, hi.y);
            const float zScale = RandomExtensions::MinMax(random, lo.z, hi.z);
            t.localScale = {x, y, zScale};
        }
        prop->gameObject().SetActive(true);
    }
}

Eatable* LevelBuilder::GetEatablePrefab(EatableType type) const {
    const CoreDef& def = *core_.coreDef;
    switch (type) {
        case EatableType::GOOD:
            return (FeatureActive(Features::FEAT_NEW_ENVIRO) ? def.eatablePrefabNew : def.eatablePrefab).get();
        case EatableType::BAD:
            return def.eatableBadPrefab.get();
        case EatableType::CURRENCY:
            return def.eatableCurrencyPrefab.get();
        case EatableType::FINAL_WALL:
            return def.eatableFinalWallPrefab.get();
    }
    return nullptr;
}

Eatable* LevelBuilder::CreateEatable(EatableType type, engine::Transform& parent, bool optional) {
    Eatable* prefab = GetEatablePrefab(type);
    if (!prefab) {
        engine::Log::Error("No eatable template for type " + std::to_string(static_cast<int>(type)), core_.coreDef.get());
        return nullptr;
    }
    Eatable* eatable = toolkit::PoolsManager::InstantiatePrefab(prefab, &parent);
    if (!eatable) return nullptr;
    eatable->Setup(type);
    CoreController* core = &core_;
    engine::Ref<Eatable> eaten(eatable);
    eatable->OnEaten.AddListener(core, [core, eaten] {
        if (eaten) core->OnEat(*eaten);
    });
    eatable->gameObject().SetActive(true);
    if (!optional && eatable->IsGood()) core_.RemainingToEat += 1;
    return eatable;
}

Eatable* LevelBuilder::CreateAttachedEatable(EatableType type, engine::Transform& parent, bool optional) {
    Eatable* eatable = CreateEatable(type, parent, optional);
    if (eatable) eatable->SetupKinematic();
    return eatable;
}

Eatable* LevelBuilder::CreateEatableSpawned(EatableType type, const SpawnPoint& spawnPos, engine::Transform& parent,
                                            bool optional) {
    Eatable* eatable = CreateEatable(type, parent, optional);
    if (eatable) eatable->SetupSpawned(*core_.coreDef, spawnPos.GetRandomSpawnPos());
    return eatable;
}

}  // namespace game
