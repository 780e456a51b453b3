/*
 * Places the active children that have a RectTransform, in child order; inactive ones leave no
 * gap. Every pass recomputes the whole grid, and a column count below one is treated as one.
 */
#include "game/ui/shop/UIGridLayout.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace game {

void UIGridLayout::Arrange() {
    std::vector<engine::RectTransform*> cells;
    for (engine::Transform* child : transform().children()) {
        if (!child->gameObject().activeSelf()) continue;
        if (auto* rect = child->gameObject().GetComponent<engine::RectTransform>()) cells.push_back(rect);
    }
    const int32_t perRow = std::max(columns, 1);
    const int32_t count = static_cast<int32_t>(cells.size());
    for (int32_t i = 0; i < count; ++i) {
        const int32_t row = i / perRow;
        // The last row may be shorter and is centred by its own width. With the defaults and six
        // cells, row 0 is 860 wide and starts at -430; row 1 holds two, is 420 wide and starts at
        // -210.
        const int32_t inRow = std::min(perRow, count - row * perRow);
        const float rowWidth = static_cast<float>(inRow) * cellSize.x + static_cast<float>(inRow - 1) * spacing.x;
        const float column = static_cast<float>(i % perRow);
        engine::RectTransform* cell = cells[static_cast<size_t>(i)];
        cell->anchorMin = cell->anchorMax = {0.5f, 1};
        cell->pivot = {0, 1};
        cell->sizeDelta = cellSize;
        cell->SetAnchoredPosition({-rowWidth / 2 + column * (cellSize.x + spacing.x),
                                   -static_cast<float>(row) * (cellSize.y + spacing.y)});
    }
}

}  // namespace game
