#pragma once
#include <vector>

#include "engine/reflect/Reflect.h"

namespace toolkit {

// Several transaction units handed out together, such as the rewards of one event.
template <class Unit>
struct TransactionUnitList {
    GOBBLER_FIELDS(content)

    std::vector<Unit> content;
};

}  // namespace toolkit
