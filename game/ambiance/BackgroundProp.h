#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"

namespace game {

// A decoration scattered beside the level: how large it may be drawn and how close to the axis.
class BackgroundProp : public engine::Component {
    GOBBLER_OBJECT(BackgroundProp, engine::Component, bgPropMinScale, bgPropMaxScale, uniformScaling, minX)
public:
    engine::Vector3 bgPropMinScale{1, 1, 1};
    engine::Vector3 bgPropMaxScale{1, 1, 1};
    bool uniformScaling = false;  // one factor for all axes, drawn from the x range
    float minX = 0;               // the least sideways distance it accepts, world units
};

}  // namespace game
