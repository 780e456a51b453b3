#include "game/core/ObstacleDef.h"

#include "engine/core/World.h"
#include "game/core/CoreController.h"

namespace game {

void ObstacleDef::Test() {
    engine::World* world = engine::World::Active();
    CoreController* core = world ? world->FindObjectOfType<CoreController>() : nullptr;
    if (!core) return;
    core->ForceObstacle = this;
    core->Restart();
    core->ForceObstacle = nullptr;
}

}  // namespace game
