#pragma once
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "game/ambiance/AmbianceDef.h"
#include "game/ambiance/SpecialMatDef.h"

namespace game {

// The themes levels cycle through, and the shared materials those themes recolour.
class AmbiancesDef : public engine::Asset {
    GOBBLER_OBJECT(AmbiancesDef, engine::Asset, ambiances, ambiancesNew, specialsMatRef)
public:
    std::vector<engine::Ref<AmbianceDef>> ambiances;
    std::vector<engine::Ref<AmbianceDef>> ambiancesNew;  // the cycle of players with "NewEnviro"
    std::vector<SpecialMatDef> specialsMatRef;

    // The cycle in force: the new one when it has themes and the player has "NewEnviro".
    const std::vector<engine::Ref<AmbianceDef>>& GetAmbiancesList() const;
};

}  // namespace game
