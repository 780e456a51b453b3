#pragma once
#include <string>

#include "engine/reflect/Reflect.h"

namespace game {

// The saved state of one weapon, found by the weapon definition's name.
struct WeaponsSavedData {
    GOBBLER_FIELDS(id, unlocked)

    std::string id;
    bool unlocked = false;
};

}  // namespace game
