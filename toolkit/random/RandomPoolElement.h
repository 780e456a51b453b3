#pragma once
#include <cstdint>

#include "engine/reflect/Reflect.h"

namespace toolkit {

// One entry of a weighted pool (RandomPoolUtils). The game's pool entries derive from it.
template <class T>
struct RandomPoolElement {
    GOBBLER_FIELDS(element, weight)

    T element{};
    int32_t weight = 1;
};

}  // namespace toolkit
