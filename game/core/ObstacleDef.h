#pragma once
#include "engine/assets/Asset.h"
#include "game/core/CircularRailDef.h"

namespace game {

// One obstacle layout: how many bad items an obstacle rail carries, where, and how fast it turns.
class ObstacleDef : public engine::Asset {
    GOBBLER_OBJECT(ObstacleDef, engine::Asset, railDef)
public:
    CircularRailDef railDef;

    // Developer action: rebuilds the running level with this obstacle on every obstacle rail.
    void Test();
};

}  // namespace game
