#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace toolkit {

// A saved pseudo-random generator (RandomExtensions::Save), kept so a draw sequence can resume.
struct RandomState {
    GOBBLER_FIELDS(State)

    std::vector<uint8_t> State;

    RandomState() = default;
    explicit RandomState(std::vector<uint8_t> state) : State(std::move(state)) {}
};

}  // namespace toolkit
