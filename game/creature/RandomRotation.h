#pragma once
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflect.h"

namespace game {

// Turns its object to one of `stepCount` evenly spaced headings at creation, so copies of one
// decoration do not all face the same way.
class RandomRotation : public engine::Behaviour {
    GOBBLER_OBJECT(RandomRotation, engine::Behaviour, stepCount)
public:
    int32_t stepCount = 0;

    void Awake() override;
};

}  // namespace game
