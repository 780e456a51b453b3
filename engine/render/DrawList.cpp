/*
 * Turns a camera and a list of renderers into the meshes that camera draws, in drawing order.
 * Build empties both lists, then takes each renderer through the same gates: a mesh with indices,
 * a material or the fallback, the layer test, and the frustum test on its world-space box.
 * Survivors go to the opaque or the transparent list by render queue, and each list is sorted by
 * its own rules at the end. Items hold plain pointers to meshes and materials, so the list must
 * not outlive them.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/LayerCulling.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

void DrawList::Clear() {
    opaque.clear();
    transparent.clear();
}

void DrawList::Build(const Camera& camera, const std::vector<MeshRenderer*>& renderers, const Material* fallback) {
    Clear();
    const Matrix4x4 worldToCamera = camera.worldToCameraMatrix();
    // The product applies the view first and the projection second, so the planes come out in
    // world space and can be tested against world-space boxes.
    const Frustum frustum = Frustum::FromMatrix(camera.projectionMatrix() * worldToCamera);
    for (const MeshRenderer* renderer : renderers) {
        const Mesh* mesh = renderer->drawnMesh();
        if (!mesh || mesh->indices.empty()) continue;
        const Material* material = renderer->sharedMaterial.get();
        if (!material) material = fallback;
        if (!material) continue;
        const Matrix4x4 localToWorld = renderer->transform().localToWorldMatrix();
        const Bounds box = mesh->bounds().Transformed(localToWorld);
        // Measured at the box's centre, so it is negative when the centre lies behind the camera.
        // Such a box passes the distance limit and is left to the frustum test.
        const float depth = worldToCamera.MultiplyPoint3x4(box.center).z;
        if (!PassesLayerCulling(camera.cullingMask, camera.layerCullDistances, camera.farClipPlane,
                                renderer->gameObject().layer, depth)) {
            continue;
        }
        if (!frustum.Intersects(box)) continue;
        const int32_t queue = material->resolvedRenderQueue();
        DrawItem item{mesh, material, localToWorld, queue, renderer->sortingOrder, depth};
        (queue >= Shader::kFirstTransparentQueue ? transparent : opaque).push_back(item);
    }
    std::sort(opaque.begin(), opaque.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        const Shader* sa = a.material->shader.get();
        const Shader* sb = b.material->shader.get();
        // Pointer order means nothing in itself; it only brings items with equal state next to
        // each other.
        if (sa != sb) return sa < sb;
        if (a.material != b.material) return a.material < b.material;
        if (a.mesh != b.mesh) return a.mesh < b.mesh;
        return a.depth < b.depth;  // front to back within a batch: less overdraw
    });
    // Items that tie on queue, sorting order and depth keep the renderers' order, so overlapping
    // transparent surfaces do not swap from one build to the next.
    std::stable_sort(transparent.begin(), transparent.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.depth > b.depth;
    });
}

}  // namespace engine
