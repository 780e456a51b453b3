#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "game/ambiance/BackgroundProp.h"
#include "toolkit/random/RandomPoolElement.h"

namespace game {

// One weighted candidate of the props drawn beside the level.
struct BackgroundPropPoolElem : toolkit::RandomPoolElement<engine::Ref<BackgroundProp>> {};

// How the background beside each zone is dressed: how many props, drawn from which pool, how far
// from the level's axis.
struct BgDef {
    GOBBLER_FIELDS(bgPropMinDeltaX, bgPropMaxDeltaX, propsCountPerZone, propsPool)
    float bgPropMinDeltaX = 0;  // world units from the axis
    float bgPropMaxDeltaX = 0;
    int32_t propsCountPerZone = 1;
    std::vector<BackgroundPropPoolElem> propsPool;
};

}  // namespace game
