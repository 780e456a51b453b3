#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "game/core/AppController.h"
#include "game/core/CoreController.h"

namespace game {

// One line per frame of what a replay must reproduce: the game state, the score, the coins, the
// creature's position and a hash of every eatable's position in play. Two runs that print the
// same lines played the same game; the first line that differs shows when they parted.
class WorldDigest {
public:
    explicit WorldDigest(engine::World& world);

    // "frame 120 state started score 40 coins 12 creature 0,1,3.5 eatables 17 hash 1f2e..."
    std::string Line(int64_t frame) const;

private:
    engine::World& world_;
    engine::Ref<CoreController> core_;
    engine::Ref<AppController> app_;
};

}  // namespace game
