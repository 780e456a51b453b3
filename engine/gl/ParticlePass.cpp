/*
 * Draws particle systems as instances of one shared unit quad. Draw queues the systems that have
 * particles and pass layer culling, sorts them, then for each picks material and program, packs
 * the particles, refills the instance buffer and issues one draw. The constructor fixes the vertex
 * layout, so ParticleInstance must keep its eight leading floats: centre and size, then colour.
 * Constructor and destructor need a current GL context.
 */
#include "engine/gl/ParticlePass.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/gl/GlslSources.h"
#include "engine/gl/RenderState.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/LayerCulling.h"
#include "engine/render/ParticleSystemRenderer.h"

namespace engine::gl {

ParticlePass::ParticlePass() {
    // The corner order suits a triangle strip: bottom left, bottom right, top left, top right give
    // two triangles from four vertices.
    const float corners[] = {-0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f};
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &corners_);
    glGenBuffers(1, &instanceBuffer_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, corners_);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(kPosition);
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    // The instance layout is set once: draws refill the buffer and leave the array alone.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    glEnableVertexAttribArray(kParticleCentreSize);
    glEnableVertexAttribArray(kParticleColor);
    glVertexAttribPointer(kParticleCentreSize, 4, GL_FLOAT, GL_FALSE, sizeof(ParticleInstance), nullptr);
    glVertexAttribPointer(kParticleColor, 4, GL_FLOAT, GL_FALSE, sizeof(ParticleInstance),
                          reinterpret_cast<const void*>(4 * sizeof(float)));
    // Both advance once per particle, while the corner position, with divisor 0, runs over the
    // four corners again for each one.
    glVertexAttribDivisor(kParticleCentreSize, 1);
    glVertexAttribDivisor(kParticleColor, 1);
    glBindVertexArray(0);
}

ParticlePass::~ParticlePass() {
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &corners_);
    glDeleteBuffers(1, &instanceBuffer_);
}

void ParticlePass::Draw(const std::vector<ParticleSystemRenderer*>& renderers, const Camera& camera,
                        const FrameGlobals& globals, MaterialBinder& binder, ProgramCache& programs,
                        const Material& fallback, RenderStats& stats) {
    const Matrix4x4 worldToCamera = camera.worldToCameraMatrix();
    queue_.clear();
    for (const ParticleSystemRenderer* r : renderers) {
        const ParticleSystem* system = r->GetComponent<ParticleSystem>();
        if (!system || system->particleCount() == 0) continue;
        const float depth = worldToCamera.MultiplyPoint3x4(r->transform().position()).z;
        if (!PassesLayerCulling(camera.cullingMask, camera.layerCullDistances, camera.farClipPlane, r->gameObject().layer,
                                depth)) {
            continue;
        }
        queue_.push_back({r, system, depth});
    }
    if (queue_.empty()) return;
    // Lower sortingOrder paints first, and within one order the greater depth does: (order 0,
    // depth 5), (0, 9), (1, 20) are drawn with depths 9, 5, 20. Full ties keep the order they had
    // in renderers.
    std::stable_sort(queue_.begin(), queue_.end(), [](const Queued& a, const Queued& b) {
        if (a.renderer->sortingOrder != b.renderer->sortingOrder) return a.renderer->sortingOrder < b.renderer->sortingOrder;
        return a.depth > b.depth;
    });

    glDisable(GL_CULL_FACE);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    for (const Queued& q : queue_) {
        const Material* material = q.renderer->sharedMaterial.get();
        if (!material) material = &fallback;
        // A material meant for another program still serves: Bind looks its values up by name and
        // lays them out for the particle program.
        GlProgram* program = binder.ProgramFor(*material);
        // Only the particle program reads these vertices; anything else would draw garbage.
        if (!program || program->source().name != "particle") program = programs.Get("particle");
        if (!program) continue;
        const Shader* shader = material->shader.get();
        // A missing shader or a mode other than additive is drawn as alpha, and so gets its
        // particles sorted.
        const BlendMode blend = shader && shader->blendMode() == BlendMode::Additive ? BlendMode::Additive : BlendMode::Alpha;

        // Additive glows add up in any order; blended ones must be painted far to near.
        const std::vector<ParticleInstance>& instances =
            packer_.Pack(*q.system, globals.cameraPosition, globals.cameraForward, blend == BlendMode::Alpha);

        // Depth writes are off, so overlapping quads do not hide each other through the depth
        // buffer.
        ApplyBlend(blend, false);
        binder.Bind(*program, *material);
        globals.Apply(*program, blend == BlendMode::Additive);
        glBindVertexArray(vao_);
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(ParticleInstance)), instances.data(),
                     GL_STREAM_DRAW);
        glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(instances.size()));
        ++stats.drawCalls;
        stats.triangles += 2 * static_cast<int64_t>(instances.size());
        stats.particles += static_cast<int32_t>(instances.size());
    }
    glBindVertexArray(0);
    // Turned on without asking what it was before: once this pass has drawn something, the code
    // that follows finds culling enabled.
    glEnable(GL_CULL_FACE);
}

}  // namespace engine::gl
