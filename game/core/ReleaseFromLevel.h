#pragma once
#include "engine/core/GameObject.h"

namespace game {

// Takes an object that construction put in the level out of it: a pooled clone goes back to its
// pool, anything else leaves the tree at once and is destroyed. Pooled levels and zones give their
// content back this way, so a reused one never carries objects of its earlier level.
void ReleaseFromLevel(engine::GameObject& go);

}  // namespace game
