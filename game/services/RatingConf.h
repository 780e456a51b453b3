#pragma once
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/platform/Application.h"
#include "engine/reflect/Reflect.h"

namespace game {

// The store page of one platform.
struct RatingPlatformConf {
    GOBBLER_FIELDS(platform, ratingUrl)

    engine::RuntimePlatform platform = engine::RuntimePlatform::Android;
    std::string ratingUrl;
};

// Where the rating prompt sends the player, per platform.
class RatingConf : public engine::Asset {
    GOBBLER_OBJECT(RatingConf, engine::Asset, platformsConf)
public:
    std::vector<RatingPlatformConf> platformsConf;
};

}  // namespace game
