#pragma once
#include <cstdint>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Gradient.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "game/meta/IWeaponDefinition.h"
#include "game/target/TongueObject.h"

namespace game {

// One weapon of the collection: how the tongue looks with it, the object it shows and its price.
class WeaponDef : public engine::Asset, public IWeaponDefinition {
    GOBBLER_OBJECT(WeaponDef, engine::Asset, colorGradiant, fireColorGradiant, fireColorSpeed, dieColor, refMat,
                   objectPrefab, tongueObjectFireScale, purchaseCost, thumbnail, debugOnly)
public:
    engine::Gradient colorGradiant;          // along the tongue, outside fire mode
    engine::Gradient fireColorGradiant;      // cycled in fire mode
    float fireColorSpeed = 0;                // fire colour cycles per second of game time
    engine::Color dieColor;                  // the tongue after catching a bad item
    engine::Ref<engine::Material> refMat;    // each tongue takes its own copy
    engine::Ref<TongueObject> objectPrefab;  // optional: shown on the tongue and in the shop
    float tongueObjectFireScale = 1;         // uniform scale of that object in fire mode
    int64_t purchaseCost = 0;
    engine::Ref<engine::Texture> thumbnail;  // shop icon
    bool debugOnly = false;                  // left out of the shop's weapons panel

    std::string DefinitionName() const override { return name; }
    // Weapons have no alternative price.
    int64_t GetPurchaseCost() const override { return purchaseCost; }
};

}  // namespace game
