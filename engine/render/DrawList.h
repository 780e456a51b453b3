#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class Camera;
class MeshRenderer;

// One mesh to draw for one camera.
struct DrawItem {
    const Mesh* mesh;
    const Material* material;
    Matrix4x4 localToWorld;
    int32_t queue;
    int32_t sortingOrder;
    float depth;  // distance in front of the camera, of the bounds' centre
};

// What one camera draws, culled and in drawing order: opaque items grouped by queue, shader,
// material and mesh (so state changes and draw calls stay few), then transparent ones back to front.
struct DrawList {
    std::vector<DrawItem> opaque;
    std::vector<DrawItem> transparent;

    // Renderers without a material use `fallback`; those without a mesh are skipped.
    void Build(const Camera& camera, const std::vector<MeshRenderer*>& renderers, const Material* fallback);
    void Clear();
};

}  // namespace engine
