/*
 * Picks the cycle afresh on each call; an empty ambiancesNew falls back to ambiances whatever the
 * feature says.
 */
#include "game/ambiance/AmbiancesDef.h"

#include "game/services/FeatureActive.h"
#include "game/services/Features.h"

namespace game {

const std::vector<engine::Ref<AmbianceDef>>& AmbiancesDef::GetAmbiancesList() const {
    if (!ambiancesNew.empty() && FeatureActive(Features::FEAT_NEW_ENVIRO)) return ambiancesNew;
    return ambiances;
}

}  // namespace game
