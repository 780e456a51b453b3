/*
 * Builds a level by drawing zones from pools and filling them. CreateLevel instantiates the level,
 * then runs CreateZone for the first, middle and closing zones in play order, while a cursor and
 * two direction signs pass from one call to the next. CreateZone places the zone, fills its rails
 * and drop point, and then notifies and counts it. Its items come from CreateEatable, which wires
 * them to the controller and raises the goal in built_. Draws from random_ form one sequence, so
 * adding or moving one shifts those after it.
 */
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

BuiltLevel LevelBuilder::CreateLevel() {
    built_ = {};
    LevelDef* levelDef = def_.GetLevel(core_.LevelIdx());
    built_.levelDef = levelDef;
    if (!levelDef) return built_;

    Level* level = toolkit::PoolsManager::InstantiatePrefab(
        core_.OverrideLevelPrefab() ? core_.OverrideLevelPrefab() : def_.levelPrefab, core_.instanceCont.get());
    if (!level) return built_;
    built_.level = level;
    level->gameObject().name = levelDef->name;
    level->Setup();
    level->gameObject().SetActive(true);

    engine::Vector3 cursor;
    // Both signs start equal, from one draw. They can part later: goodDir flips after each filled
    // zone, obstacleDir only after a zone that received obstacles.
    float goodDir = Sign(RandomExtensions::Bool(random_));
    float obstacleDir = goodDir;
    CreateZone(cursor, goodDir, obstacleDir, true, false, def_.firstZonePool.get());

    const auto& middle = levelDef->zonesPoolOrder;
    if (levelDef->zoneCount > 0 && middle.empty()) {
        engine::Log::Error("LevelDef " + levelDef->name + " has no zonesPoolOrder", levelDef);
    }
    // Pools repeat in turn: 5 zones over 3 pools use entries 0, 1, 2, 0, 1. The empty test also
    // keeps the modulo from dividing by zero.
    for (int32_t i = 0; i < levelDef->zoneCount && !middle.empty(); ++i) {
        CreateZone(cursor, goodDir, obstacleDir, false, false, middle[static_cast<size_t>(i) % middle.size()].get());
    }

    const auto& closing = FeatureActive(Features::FEAT_TREE_ENDING) ? def_.treeLastZonesListPool : def_.lastZonesListPool;
    for (size_t j = 0; j < closing.size(); ++j) {
        CreateZone(cursor, goodDir, obstacleDir, false, j + 1 == closing.size(), closing[j].get());
    }

    // A zone that could not be built never joins the chain, so the creature starts on the first
    // one that was.
    if (!level->zones.empty()) {
        built_.firstZone = level->zones.front();
        built_.nextZone = level->GetNextZone(built_.firstZone.get());
    }
    return built_;
}

void LevelBuilder::CreateZone(engine::Vector3& cursor, float& goodDir, float& obstacleDir, bool first, bool last,
                              const ZonePoolDef* zonePool) {
    if (!built_.level) {
        engine::Log::Error("CreateZone called without a level to build in", &core_);
        return;
    }
    const ZonePoolElem* elem = nullptr;
    if (zonePool && !zonePool->zonesPool.empty()) {
        elem = &zonePool->zonesPool[static_cast<size_t>(RandomExtensions::ListIndex(random_, zonePool->zonesPool))];
    }
    if (!elem || !elem->zonePrefab) {
        engine::Log::Error("Zone pool " + (zonePool ? zonePool->name : std::string("(none)")) + " has no zone to build",
                           zonePool);
        return;
    }
    const Zone& prefab = *elem->zonePrefab;
    // Uses the cursor before it moves, to cover the zone's whole stretch: from z 10 with a pre
    // delta of 4 and a post delta of 6, props fall between 10 and 20, the zone stands at 14 and
    // the next stretch begins at 20.
    CreateBg(cursor.x, cursor.z, cursor.z + static_cast<float>(prefab.zoneAddPreDelta + prefab.zoneAddPostDelta));
    cursor.z += static_cast<float>(prefab.zoneAddPreDelta);

    Zone* zone = toolkit::PoolsManager::InstantiatePrefab(elem->zonePrefab, &built_.level->transform());
    if (!zone) return;
    zone->transform().SetPosition(cursor);
    zone->last = last;
    built_.level->AddZone(*zone);
    zone->gameObject().SetActive(true);
    if (auto* mover = zone->GetComponent<Mover>()) mover->direction = goodDir;

    cursor.z += static_cast<float>(prefab.zoneAddPostDelta);
    if (!prefab.postDeltaPool.empty()) {
        // The shift affects the zones after this one, which is already placed. Its second
        // component is height, not depth.
        const engine::Vector2 shift =
            prefab.postDeltaPool[static_cast<size_t>(RandomExtensions::ListIndex(random_, prefab.postDeltaPool))];
        cursor.x += shift.x;
        cursor.y += shift.y;
    }
    // The start platform carries nothing, hears no state and leaves the directions alone.
    if (first) return;

    if (zone->obstacleRail) FillObstacleRail(*zone, *elem, obstacleDir);
    FillGoodRails(*zone, goodDir);
    if (zone->goodSpawner) FillDropPoint(*zone);
    zone->SetLater();
    // Must follow the filling, because it counts the good items assigned so far, and precede the
    // throwTarget test, because it looks that target up.
    zone->InitGlobal();
    if (zone->throwTarget) {
        // The listener captures the controller and not this builder, so it does not depend on how
        // long the builder lives.
        CoreController* core = &core_;
        zone->throwTarget->onBreak.AddListener(core, [core] { core->OnBreakChest(); });
    }
    goodDir = -goodDir;
}

// Loads the obstacle rail with bad items, or with final walls in the last zone. The speed is the
// layout's multiplier times a random one from the level's range, negated when mirroring is allowed
// and obstacleDir is -1: 2 times 1.5 gives 3 or -3.
void LevelBuilder::FillObstacleRail(Zone& zone, const ZonePoolElem& elem, float& obstacleDir) {
    const ObstacleDef* obstacle = core_.ForceObstacle() ? core_.ForceObstacle().get() : elem.obstacleDef.get();
    if (!obstacle) {
        engine::Log::Warning("Zone " + zone.gameObject().name + " has an obstacle rail but no obstacleDef", &zone);
        return;
    }
    const CircularRailDef& rd = obstacle->railDef;
    const LevelDef& levelDef = *built_.levelDef;
    float speedFactor =
        rd.speedMul * RandomExtensions::MinMax(random_, levelDef.minObstaclesSpeedMult, levelDef.maxObstaclesSpeedMult);
    if (rd.allowMirror) speedFactor *= obstacleDir;
    Rail& rail = *zone.obstacleRail;
    rail.Setup(speedFactor);

    const EatableType type = zone.last ? EatableType::FINAL_WALL : EatableType::BAD;
    bool created = false;
    for (int32_t slot : rd.spawnIndexes) {
        Eatable* eatable = CreateAttachedEatable(type, rail.transform(), false);
        // A slot whose item could not be made stays empty; the others keep their places, since
        // each is added by its own slot number.
        if (!eatable) continue;
        rail.AddObject(*eatable, slot);
        zone.Assign(*eatable);
        created = true;
    }
    // Obstacles alternate their direction among the zones that actually carry some.
    if (created) obstacleDir = -obstacleDir;
    rail.Apply();
}

// Alternates the direction from rail to rail: with goodDir 1 the first rail gets -1 and the second
// 1. The sign is a copy, so the caller's zone-to-zone sign is untouched. A missing rail does not
// use up a turn, but one that disallows mirroring does, though it ignores the sign.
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
    for (int32_t i = 0; i < def_.goodPerZones; ++i) {
        Eatable* eatable = CreateEatableSpawned(EatableType::GOOD, *zone.goodSpawner, zone.transform(), zone.optional);
        if (eatable) zone.Assign(*eatable);
    }
}

void LevelBuilder::CreateBg(float xCenter, float zMin, float zMax) {
    const BgDef& bg = FeatureActive(Features::FEAT_NEW_ENVIRO) ? def_.bgDefNew : def_.bgDef;
    for (int32_t i = 0; i < bg.propsCountPerZone; ++i) {
        BackgroundProp* prefab = toolkit::RandomPoolUtils::DrawElementFromPool(random_, bg.propsPool).get();
        if (!prefab) {
            engine::Log::Warning("BgDef has no background prop to draw");
            continue;
        }
        BackgroundProp* prop = toolkit::PoolsManager::InstantiatePrefab(prefab, core_.bgCont.get());
        if (!prop) continue;
        engine::Transform& t = prop->transform();
        const float side = Sign(RandomExtensions::Bool(random_));
        // The prop's own minX is a floor for both ends of the range: with minX 5 and a background
        // range of 3 to 8, the distance is drawn from 5 to 8. A minX above both ends fixes the
        // distance at minX.
        const float dx = RandomExtensions::MinMax(random_, std::max(prefab->minX, bg.bgPropMinDeltaX),
                                                  std::max(prefab->minX, bg.bgPropMaxDeltaX));
        const float z = RandomExtensions::MinMax(random_, zMin, zMax);
        t.localPosition = {side * dx + xCenter, 0, z};
        t.SetRotation(engine::Quaternion::Euler(0, static_cast<float>(RandomExtensions::MinMax(random_, 0, 360)), 0));
        const engine::Vector3 lo = prop->bgPropMinScale;
        const engine::Vector3 hi = prop->bgPropMaxScale;
        if (prop->uniformScaling) {
            const float s = RandomExtensions::MinMax(random_, lo.x, hi.x);
            t.localScale = {s, s, s};
        } else {
            const float x = RandomExtensions::MinMax(random_, lo.x, hi.x);
            const float y = RandomExtensions::MinMax(random_, lo.y, hi.y);
            const float zScale = RandomExtensions::MinMax(random_, lo.z, hi.z);
            t.localScale = {x, y, zScale};
        }
        prop->gameObject().SetActive(true);
    }
}

Eatable* LevelBuilder::GetEatablePrefab(EatableType type) const {
    switch (type) {
        case EatableType::GOOD:
            return (FeatureActive(Features::FEAT_NEW_ENVIRO) ? def_.eatablePrefabNew : def_.eatablePrefab).get();
        case EatableType::BAD:
            return def_.eatableBadPrefab.get();
        case EatableType::CURRENCY:
            return def_.eatableCurrencyPrefab.get();
        case EatableType::FINAL_WALL:
            return def_.eatableFinalWallPrefab.get();
    }
    return nullptr;
}

Eatable* LevelBuilder::CreateEatable(EatableType type, engine::Transform& parent, bool optional) {
    Eatable* prefab = GetEatablePrefab(type);
    if (!prefab) {
        engine::Log::Error("No eatable template for type " + std::to_string(static_cast<int>(type)), &def_);
        return nullptr;
    }
    Eatable* eatable = toolkit::PoolsManager::InstantiatePrefab(prefab, &parent);
    if (!eatable) return nullptr;
    eatable->Setup(type);
    CoreController* core = &core_;
    // The listener holds a reference and checks it, so an item that is gone by then is not
    // reported.
    engine::Ref<Eatable> eaten(eatable);
    eatable->OnEaten.AddListener(core, [core, eaten] {
        if (eaten) core->OnEat(*eaten);
    });
    eatable->gameObject().SetActive(true);
    // Counted after the early returns, so an item that could not be made never raises the goal.
    if (!optional && eatable->IsGood()) built_.toEat += 1;
    return eatable;
}

Eatable* LevelBuilder::CreateAttachedEatable(EatableType type, engine::Transform& parent, bool optional) {
    Eatable* eatable = CreateEatable(type, parent, optional);
    if (eatable) eatable->SetupKinematic();
    return eatable;
}

// The drop position comes from the engine's shared random source, so picking it does not advance
// random_.
Eatable* LevelBuilder::CreateEatableSpawned(EatableType type, const SpawnPoint& spawnPos, engine::Transform& parent,
                                            bool optional) {
    Eatable* eatable = CreateEatable(type, parent, optional);
    if (eatable) eatable->SetupSpawned(def_, spawnPos.GetRandomSpawnPos());
    return eatable;
}

}  // namespace game
