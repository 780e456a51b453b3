#pragma once
#include "game/meta/SavedDataTUType.h"
#include "toolkit/persistence/Inventory.h"

namespace game {

// The saved counters: coins, best score, player level.
using SavedDataInventory = toolkit::Inventory<SavedDataTUType>;

}  // namespace game
