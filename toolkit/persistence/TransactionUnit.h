#pragma once
#include <cstdint>
#include <utility>

#include "engine/reflect/Reflect.h"

namespace toolkit {

// An amount of one inventory key: a price to pay or a reward to add.
template <class Key>
struct TransactionUnit {
    GOBBLER_FIELDS(type, count)

    Key type;
    int64_t count = 0;

    TransactionUnit() = default;
    TransactionUnit(Key key, int64_t amount) : type(std::move(key)), count(amount) {}
};

}  // namespace toolkit
