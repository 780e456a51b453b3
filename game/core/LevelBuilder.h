#pragma once
#include "engine/core/Transform.h"
#include "engine/math/Prng.h"
#include "engine/math/Vector3.h"
#include "game/creature/EatableType.h"

namespace game {

class CoreController;
class Eatable;
class SpawnPoint;
class Zone;
class ZonePoolDef;
struct ZonePoolElem;

// Builds the level of a warm-up for its CoreController: the level object, the chain of zones laid
// out along z (first, middle, closing), their obstacles and eatables, the background props, and the
// counts the game plays against. Every random choice goes through the controller's generator in a
// fixed order, so a seed builds the same level every time.
class LevelBuilder {
public:
    explicit LevelBuilder(CoreController& core) : core_(core) {}

    void CreateLevel();
    // Builds one zone at the cursor and moves the cursor past it. The cursor and the two running
    // directions (+1 or -1) carry over from zone to zone.
    void CreateZone(engine::Prng& random, engine::Vector3& currentPos, float& goodDir, float& obstacleDir, bool first,
                    bool last, const ZonePoolDef* zonePool);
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
    void FillObstacleRail(Zone& zone, const ZonePoolElem& elem, engine::Prng& random, float& obstacleDir);
    void FillGoodRails(Zone& zone, float goodDir);
    void FillDropPoint(Zone& zone);

    CoreController& core_;
};

}  // namespace game
