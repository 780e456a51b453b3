#pragma once
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/reflect/Reflect.h"
#include "game/ambiance/SpecialColorDef.h"
#include "game/ambiance/SpecialPrefabDef.h"

namespace game {

// One visual theme of a level: sky, fog, bloom, water height, the colours of the special
// materials and the variants of themed decorations, its music, plus an optional look for fire mode.
class AmbianceDef : public engine::Asset {
    GOBBLER_OBJECT(AmbianceDef, engine::Asset, skyColor1, skyColor2, skyColor3, middle, waterY, fogColor, bloom,
                   specialColors, specialPrefabs, fireAmbiance, music)
public:
    engine::Color skyColor1;
    engine::Color skyColor2;
    engine::Color skyColor3;
    float middle = 0;  // where the sky's colours meet, -1..1
    float waterY = -5;  // height given to the background container
    engine::Color fogColor;
    bool bloom = false;
    std::vector<SpecialColorDef> specialColors;
    std::vector<SpecialPrefabDef> specialPrefabs;
    engine::Ref<AmbianceDef> fireAmbiance;  // shown instead while the creature is on fire
    engine::Ref<engine::AudioClip> music;    // the loop of its family; none keeps what plays

    // The first entry with exactly this id, or null.
    const SpecialColorDef* GetSpecialColor(const std::string& id) const;
    const SpecialPrefabDef* GetSpecialPrefab(const std::string& id) const;

    // Developer preview: shows this theme now, without and with fire.
    void Try();
    void TryFire();
};

}  // namespace game
