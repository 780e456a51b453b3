#pragma once
#include <cstdint>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Ref.h"
#include "game/meta/EaterRank.h"
#include "game/meta/ISkinDefinition.h"
#include "game/meta/IWeaponDefinition.h"

namespace game {

// The meta tuning: experience, the skins and weapons on sale (the first of each is the default,
// owned from the start), the rank table, rewarded amounts and the rating schedule.
class MetaDef : public engine::Asset {
    GOBBLER_OBJECT(MetaDef, engine::Asset, xpLevelComplete, xpPerfectZones, xpNearMiss, skins, weapons, eaterRanks,
                   continueDuration, endRVMultiplier, currencyRVCount, askRateMinLevel, askRateAgainDeltaLevel)
public:
    int32_t xpLevelComplete = 0;
    int32_t xpPerfectZones = 0;
    int32_t xpNearMiss = 0;
    std::vector<engine::Ref<ISkinDefinition>> skins;
    std::vector<engine::Ref<IWeaponDefinition>> weapons;
    std::vector<EaterRank> eaterRanks;
    float continueDuration = 0;  // seconds
    int32_t endRVMultiplier = 0;
    int32_t currencyRVCount = 0;
    int64_t askRateMinLevel = 0;
    int32_t askRateAgainDeltaLevel = 0;

    // The rank `idx` of the table, or null beyond it.
    const EaterRank* GetRank(int32_t idx) const {
        if (idx < 0 || idx >= static_cast<int32_t>(eaterRanks.size())) return nullptr;
        return &eaterRanks[idx];
    }
};

}  // namespace game
