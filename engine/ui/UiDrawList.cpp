#include "engine/ui/UiDrawList.h"

namespace engine {

UiDrawList::Batch& UiDrawList::BatchFor(const Texture* texture) {
    if (batches_.empty() || batches_.back().texture != texture) batches_.push_back({texture, {}, {}});
    return batches_.back();
}

void UiDrawList::AddQuad(const Texture* texture, Rect screen, Rect uv, Color color) {
    Batch& batch = BatchFor(texture);
    const auto first = static_cast<uint32_t>(batch.vertices.size());
    batch.vertices.push_back({{screen.xMin(), screen.yMin()}, {uv.xMin(), uv.yMin()}, color});
    batch.vertices.push_back({{screen.xMax(), screen.yMin()}, {uv.xMax(), uv.yMin()}, color});
    batch.vertices.push_back({{screen.xMax(), screen.yMax()}, {uv.xMax(), uv.yMax()}, color});
    batch.vertices.push_back({{screen.xMin(), screen.yMax()}, {uv.xMin(), uv.yMax()}, color});
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) batch.indices.push_back(first + i);
}

void UiDrawList::AddTriangle(const Texture* texture, const UiVertex& a, const UiVertex& b, const UiVertex& c) {
    Batch& batch = BatchFor(texture);
    const auto first = static_cast<uint32_t>(batch.vertices.size());
    batch.vertices.insert(batch.vertices.end(), {a, b, c});
    for (uint32_t i : {0u, 1u, 2u}) batch.indices.push_back(first + i);
}

size_t UiDrawList::triangleCount() const {
    size_t count = 0;
    for (const Batch& b : batches_) count += b.indices.size() / 3;
    return count;
}

}  // namespace engine
