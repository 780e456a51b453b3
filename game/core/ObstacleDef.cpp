/*
 * Forces this obstacle for the length of one Restart, then clears the override so that later
 * builds choose their own again.
 */
#include "game/core/ObstacleDef.h"

#include "engine/core/World.h"
#include "game/core/CoreController.h"

namespace game {

void ObstacleDef::Test() {
    engine::World* world = engine::World::Active();
    CoreController* core = world ? world->FindObjectOfType<CoreController>() : nullptr;
    if (!core) return;
    core->SetForcedObstacle(this);
    core->Restart();
    core->SetForcedObstacle(nullptr);
}

}  // namespace game
