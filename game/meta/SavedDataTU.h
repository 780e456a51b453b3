/*
 * Pairs a saved counter's key with a 64-bit amount, the form in which prices reach the inventory;
 * the extra constructor builds the key from a category and an id.
 */
#pragma once
#include <cstdint>
#include <string>

#include "game/meta/SavedDataTUType.h"
#include "toolkit/persistence/TransactionUnit.h"
#include "toolkit/persistence/TransactionUnitList.h"

namespace game {

// An amount of one saved counter.
struct SavedDataTU : toolkit::TransactionUnit<SavedDataTUType> {
    using TransactionUnit::TransactionUnit;
    SavedDataTU(SavedDataTUCategory category, std::string id, int64_t count)
        : TransactionUnit(SavedDataTUType(category, std::move(id)), count) {}
};

using SavedDataTUList = toolkit::TransactionUnitList<SavedDataTU>;

}  // namespace game
