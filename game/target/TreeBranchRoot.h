#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/reflect/Reflect.h"

namespace game {

// A spot of the tree where a branch or a flower can grow. Spots placed on the tree itself are at
// depth 0; a grown branch's spots lie one deeper than the spot it grew from.
class TreeBranchRoot : public engine::Component {
    GOBBLER_OBJECT(TreeBranchRoot, engine::Component, currentDepth)
public:
    int32_t currentDepth = 0;
};

}  // namespace game
