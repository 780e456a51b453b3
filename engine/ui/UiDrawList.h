#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class Texture;

// A corner of a UI triangle: screen pixels from the bottom-left, texture coordinates (v = 0 at
// the bottom of the picture) and a straight (not premultiplied) colour.
struct UiVertex {
    Vector2 position;
    Vector2 uv;
    Color color;
};

// The UI of a frame as triangles, in painting order, grouped into runs that share a texture.
// Built without GL, so what the UI draws can be checked headless.
class UiDrawList {
public:
    struct Batch {
        const Texture* texture = nullptr;  // none: plain colour
        std::vector<UiVertex> vertices;
        std::vector<uint32_t> indices;
    };

    void AddQuad(const Texture* texture, Rect screen, Rect uv, Color color);
    void AddTriangle(const Texture* texture, const UiVertex& a, const UiVertex& b, const UiVertex& c);
    // Empties the list but keeps its room, so a list rebuilt every frame allocates nothing.
    void Clear();

    std::span<const Batch> batches() const { return {batches_.data(), used_}; }
    size_t triangleCount() const;

private:
    // Joins the last run only, so painting order never changes.
    Batch& BatchFor(const Texture* texture);

    std::vector<Batch> batches_;  // the first `used_` hold this frame's runs
    size_t used_ = 0;
};

}  // namespace engine
