#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Prng.h"
#include "engine/math/Vector3.h"
#include "game/creature/EatableType.h"

namespace game {

class CoreController;
class CoreDef;
class Eatable;
class Level;
class LevelDef;
class SpawnPoint;
class Zone;
class ZonePoolDef;
struct ZonePoolElem;

// What a warm-up built: the level and its entry in the level table, where the creature starts,
// and how many items it must eat. All empty when the build stopped early.
struct BuiltLevel {
    engine::Ref<LevelDef> levelDef;
    engine::Ref<Level> level;
    engine::Ref<Zone> firstZone;
    engine::Ref<Zone> nextZone;
    int32_t toEat = 0;
};

// Builds the level of a warm-up for its CoreController: the level object, the chain of zones laid
// out along z (first, middle, closing), their obstacles and eatables, the background props, and the
// counts the game plays against. It reads the controller's choices (level, debug overrides), wires
// every item and target to it, and hands back what it built; the controller keeps it. Every random
// choice goes through `random` in a fixed order, so a seed builds the same level every time.
class LevelBuilder {
public:
    LevelBuilder(CoreController& core, const CoreDef& def, engine::Prng& random)
        : core_(core), def_(def), random_(random) {}

    BuiltLevel CreateLevel();
    // Builds one zone at the cursor and moves the cursor past it. The cursor and the two running
    // directions (+1 or -1) carry over from zone to zone.
    void CreateZone(engine::Vector3& currentPos, float& goodDir, float& obstacleDir, bool first, bool last,
                    const ZonePoolDef* zonePool);
    void CreateBg(float xCenter, float zMin, float zMax);

    Eatable* GetEatablePrefab(EatableType type) const;
    // A clone that tells the controller when it is eaten; GOOD and CURRENCY count towards the goal
    // unless their zone is optional.
    Eatable* CreateEatable(EatableType type, engine::Transform& parent, bool optional);
    // Carried by a rail: its body will follow the rail, not physics.
    Eatable* CreateAttachedEatable(EatableType type, engine::Transform& parent, bool optional);
    // Dropped somewhere in the drop point's disc and thrown towards the zone.
    Eatable* CreateEatableSpawned(EatableType type, const SpawnPoint& spawnPos, engine::Transform& parent, bool optional);

private:
    void FillObstacleRail(Zone& zone, const ZonePoolElem& elem, float& obstacleDir);
    void FillGoodRails(Zone& zone, float goodDir);
    void FillDropPoint(Zone& zone);

    CoreController& core_;
    const CoreDef& def_;
    engine::Prng& random_;
    BuiltLevel built_;
};

}  // namespace game
