#pragma once
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "game/services/RatingConf.h"
#include "toolkit/singletons/UniqueInstance.h"

namespace game {

// Opens the game's store page for the running platform when the player agrees to rate it.
class RatingManager : public toolkit::UniqueInstance<RatingManager> {
    GOBBLER_OBJECT(RatingManager, toolkit::UniqueInstance<RatingManager>, conf)
public:
    engine::Ref<RatingConf> conf;

    // False (and an error) when the platform has no store page.
    bool OpenRating();
    static void TryOpenRating();
};

}  // namespace game
