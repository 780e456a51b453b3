#include "engine/gl/MeshPass.h"

#include "engine/gl/GlslSources.h"
#include "engine/gl/RenderState.h"
#include "engine/render/MeshInstances.h"

namespace engine::gl {
MeshPass::MeshPass() { glGenBuffers(1, &instanceBuffer_); }

MeshPass::~MeshPass() { glDeleteBuffers(1, &instanceBuffer_); }

void MeshPass::Draw(const std::vector<DrawItem>& items, const FrameGlobals& globals, MaterialBinder& binder,
                    GpuMeshes& meshes, RenderStats& stats) {
    if (items.empty()) return;
    PackMeshInstances(items, instances_);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // A fresh store each time lets the driver keep drawing from the previous one meanwhile.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(float)), instances_.data(),
                 GL_STREAM_DRAW);

    const Material* boundMaterial = nullptr;
    GlProgram* program = nullptr;
    for (size_t first = 0; first < items.size();) {
        const DrawItem& item = items[first];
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
        if (program) {
            const GpuMesh& gpu = meshes.Get(*item.mesh);
            glBindVertexArray(gpu.vao);
            glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
            const GLsizei stride = kFloatsPerMeshInstance * sizeof(float);
            const size_t base = first * kFloatsPerMeshInstance * sizeof(float);
            for (GLuint column = 0; column < 4; ++column) {
                glVertexAttribPointer(kInstanceModel + column, 4, GL_FLOAT, GL_FALSE, stride,
                                      reinterpret_cast<const void*>(base + column * 4 * sizeof(float)));
            }
            for (GLuint column = 0; column < 3; ++column) {
                glVertexAttribPointer(kInstanceNormal + column, 3, GL_FLOAT, GL_FALSE, stride,
                                      reinterpret_cast<const void*>(base + (16 + column * 3) * sizeof(float)));
            }
            const GLsizei instances = static_cast<GLsizei>(end - first);
            glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr, instances);
            ++stats.drawCalls;
            stats.triangles += static_cast<int64_t>(gpu.indexCount / 3) * instances;
        }
        first = end;
    }
    glBindVertexArray(0);
}

}  // namespace engine::gl
