#pragma once
#include <cstdint>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Ref.h"
#include "game/core/ZonePoolDef.h"

namespace game {

// A run of consecutive levels built alike. Its object name becomes the built level's name.
class LevelDef : public engine::Asset {
    GOBBLER_OBJECT(LevelDef, engine::Asset, levelCount, zoneCount, zonesPoolOrder, minObstaclesSpeedMult,
                   maxObstaclesSpeedMult)
public:
    int32_t levelCount = 0;  // how many consecutive level indices it serves
    int32_t zoneCount = 0;   // middle zones between the start platform and the closing zones
    std::vector<engine::Ref<ZonePoolDef>> zonesPoolOrder;  // middle zone i uses entry i mod size
    float minObstaclesSpeedMult = 0;
    float maxObstaclesSpeedMult = 0;
};

}  // namespace game
