/*
 * Draws a list of items by packing their instance data once and walking runs of neighbours with
 * equal material and mesh. For each run it sets program, blending and globals if the material
 * changed, then copies the run's slice of instances into that mesh's buffer and issues one draw.
 * Equal items that are apart in the list cost separate draws, which is why it should come sorted.
 */
#include "engine/gl/MeshPass.h"

#include "engine/gl/GlslSources.h"
#include "engine/gl/RenderState.h"
#include "engine/render/MeshInstances.h"

namespace engine::gl {

void MeshPass::Draw(const std::vector<DrawItem>& items, const FrameGlobals& globals, MaterialBinder& binder,
                    GpuMeshes& meshes, RenderStats& stats) {
    if (items.empty()) return;
    PackMeshInstances(items, instances_);

    const Material* boundMaterial = nullptr;
    GlProgram* program = nullptr;
    for (size_t first = 0; first < items.size();) {
        const DrawItem& item = items[first];
        // Items (A, M), (A, M), (A, N), (B, N) make the runs [0, 2), [2, 3) and [3, 4).
        size_t end = first + 1;
        while (end < items.size() && items[end].material == item.material && items[end].mesh == item.mesh) ++end;
        if (item.material != boundMaterial) {
            boundMaterial = item.material;
            program = binder.ProgramFor(*item.material);
            if (program) {
                const Shader* shader = item.material->shader.get();
                const BlendMode blend = shader ? shader->blendMode() : BlendMode::Opaque;
                ApplyBlend(blend, shader ? shader->zWrite : true);
                binder.Bind(*program, *item.material);
                globals.Apply(*program, blend == BlendMode::Additive);
            }
        }
        // A material without a program leaves this null, and its runs are skipped until the
        // material changes.
        if (program) {
            // Get comes before the vertex array is bound, because an upload inside it ends with no
            // array bound.
            const GpuMesh& gpu = meshes.Get(*item.mesh);
            const GLsizei instances = static_cast<GLsizei>(end - first);
            glBindVertexArray(gpu.vao);
            glBindBuffer(GL_ARRAY_BUFFER, gpu.instances);
            // A fresh store for every run: the driver may still be reading the one before, and the
            // array's layout stays as it was made.
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances * kFloatsPerMeshInstance * sizeof(float)),
                         instances_.data() + first * kFloatsPerMeshInstance, GL_STREAM_DRAW);
            glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr, instances);
            ++stats.drawCalls;
            stats.triangles += static_cast<int64_t>(gpu.indexCount / 3) * instances;
        }
        first = end;
    }
    glBindVertexArray(0);
}

}  // namespace engine::gl
