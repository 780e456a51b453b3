#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "game/meta/SavedDataInventory.h"
#include "game/meta/SkinData.h"
#include "game/meta/WeaponsSavedData.h"

namespace game {

// Everything the game keeps between launches. The field order is the member order of the file.
struct SavedData {
    GOBBLER_FIELDS(inventory, currentSkin, skinsData, currentWeapon, weaponsData, vibrationEnabled, audioEnabled,
                   rateAskedLevel, abCohort)

    SavedDataInventory inventory;
    std::string currentSkin;
    std::vector<SkinData> skinsData;
    std::string currentWeapon;
    std::vector<WeaponsSavedData> weaponsData;
    bool vibrationEnabled = true;
    bool audioEnabled = true;
    int32_t rateAskedLevel = -1;  // -1 never asked, -2 accepted: never ask again
    std::string abCohort;
};

}  // namespace game
