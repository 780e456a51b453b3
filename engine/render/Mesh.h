#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Bounds.h"

namespace engine {

// Triangles with per-vertex normals, texture coordinates and optional colours. Front faces wind
// clockwise as seen from outside. A mesh file is {"type": "Mesh", "positions": [...], ...}; the
// built-in shapes come from `Primitive`.
class Mesh : public Asset {
    GOBBLER_OBJECT(Mesh, Asset, positions, normals, uvs, colors, indices)
public:
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;  // one per position
    std::vector<Vector2> uvs;      // one per position, or none
    std::vector<Color> colors;     // one per position, or none (white)
    std::vector<int32_t> indices;  // three per triangle

    // The shared built-in shape: "cube", "sphere", "cylinder", "capsule", "cone", "plane", "quad",
    // "torus". Null (and an error logged) for any other name.
    static Mesh* Primitive(std::string_view name);
    static const std::vector<std::string_view>& PrimitiveNames();

    int triangleCount() const { return static_cast<int>(indices.size() / 3); }
    const Bounds& bounds() const { return bounds_; }
    // Bumped by MarkChanged, so the GPU copy knows when to upload again.
    uint32_t version() const { return version_; }

    // Call after editing the arrays: repairs what does not fit together, refreshes the bounds and
    // has the drawing side upload the mesh again. Returns the repairs made, one line each.
    std::vector<std::string> MarkChanged();
    // Smooth normals from the triangles (area weighted).
    void RecalculateNormals();

    void OnLoaded() override;

private:
    Bounds bounds_;
    uint32_t version_ = 0;
};

}  // namespace engine
