#pragma once
#include <vector>

#include "engine/assets/Asset.h"
#include "game/core/ZonePoolElem.h"

namespace game {

// The zones one slot of a level may be built from; one is drawn uniformly per zone built.
class ZonePoolDef : public engine::Asset {
    GOBBLER_OBJECT(ZonePoolDef, engine::Asset, zonesPool)
public:
    std::vector<ZonePoolElem> zonesPool;
};

}  // namespace game
