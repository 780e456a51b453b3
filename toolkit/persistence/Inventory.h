#pragma once
#include <cstdint>
#include <functional>

#include "engine/math/Saturating.h"
#include "toolkit/persistence/SerializableDictionary.h"
#include "toolkit/persistence/TransactionUnit.h"
#include "toolkit/persistence/TransactionUnitList.h"

namespace toolkit {

// Counters by key with the cost and reward operations. An absent key counts as 0. Counts stop at
// the 64-bit limits rather than wrap round.
template <class Key>
class Inventory : public SerializableDictionary<Key, int64_t, std::hash<Key>> {
public:
    using Unit = TransactionUnit<Key>;

    int64_t GetCount(const Key& type) const {
        const int64_t* count = this->Find(type);
        return count ? *count : 0;
    }

    void SetCount(const Key& type, int64_t count) { this->Set(type, count); }

    void AddReward(const Key& tuType, int64_t count) {
        if (int64_t* stored = this->Find(tuType)) {
            *stored = engine::SaturatingAdd(*stored, count);
        } else {
            this->Add(tuType, count);
        }
    }
    void AddReward(const Unit& tu) { AddReward(tu.type, tu.count); }

    template <class AnyUnit>
    void AddRewards(const TransactionUnitList<AnyUnit>& rewards) {
        for (const AnyUnit& tu : rewards.content) AddReward(tu);
    }

    // A free price is always affordable, even for a key never stored.
    bool HasCost(const Unit& tu) const {
        if (tu.count == 0) return true;
        const int64_t* stored = this->Find(tu.type);
        return stored && *stored >= tu.count;
    }

    // Pays the price when affordable; a counter paid down to 0 keeps its entry.
    bool PayCost(const Unit& tu) {
        if (tu.count == 0) return true;
        if (!HasCost(tu)) return false;
        int64_t& stored = *this->Find(tu.type);
        stored = engine::SaturatingSub(stored, tu.count);
        return true;
    }
};

}  // namespace toolkit
