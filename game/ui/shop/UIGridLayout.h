#pragma once
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/Reflect.h"

namespace game {

// Lays the active children of its object out in rows of equal cells, centred, from the top down;
// the shop's lists are rebuilt often and simply stack their slots here.
class UIGridLayout : public engine::Behaviour {
    GOBBLER_OBJECT(UIGridLayout, engine::Behaviour, cellSize, spacing, columns)
public:
    engine::Vector2 cellSize{200, 200};
    engine::Vector2 spacing{20, 20};
    int32_t columns = 4;

    void Arrange();
    void LateUpdate() override { Arrange(); }
};

}  // namespace game
