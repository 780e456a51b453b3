/*
 * Gathers triangles into batches that can each be drawn with one texture. Both Add methods get
 * their batch from BatchFor, then append vertices and the indices that refer to them.
 */
#include "engine/ui/UiDrawList.h"

namespace engine {

void UiDrawList::Clear() {
    // Batches past used_ were emptied by an earlier Clear or never filled, so they need no visit.
    for (size_t i = 0; i < used_; ++i) {
        batches_[i].vertices.clear();
        batches_[i].indices.clear();
    }
    used_ = 0;
}

UiDrawList::Batch& UiDrawList::BatchFor(const Texture* texture) {
    // Textures A, B, A make three batches; joining the two A's would paint the last one beneath B.
    if (used_ == 0 || batches_[used_ - 1].texture != texture) {
        if (used_ == batches_.size()) batches_.emplace_back();
        batches_[used_++].texture = texture;
    }
    return batches_[used_ - 1];
}

void UiDrawList::AddQuad(const Texture* texture, Rect screen, Rect uv, Color color) {
    Batch& batch = BatchFor(texture);
    // Indices count from the start of their own batch: its second quad has first = 4 and adds 4,
    // 5, 6, 4, 6, 7.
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
    for (const Batch& b : batches()) count += b.indices.size() / 3;
    return count;
}

}  // namespace engine
