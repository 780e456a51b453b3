#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "toolkit/ads/IAdsProvider.h"

namespace game {

// The ad policy of one platform: its provider and the gaps between interstitials.
struct PlatformAdConfig {
    GOBBLER_FIELDS(provider, minAdDelaySeconds, completedAdDelaySeconds, maxNoAdGames)

    engine::Ref<toolkit::IAdsProvider> provider;
    int32_t minAdDelaySeconds = 30;         // after an ad not watched to the end, and at launch
    int32_t completedAdDelaySeconds = 120;  // after an ad watched to the end
    int32_t maxNoAdGames = 2;               // game ends without an interstitial before one is due anyway
};

}  // namespace game
