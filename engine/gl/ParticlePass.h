#pragma once
#include <vector>

#include <epoxy/gl.h>

#include "engine/gl/FrameGlobals.h"
#include "engine/gl/MaterialBinder.h"
#include "engine/gl/RenderStats.h"
#include "engine/render/ParticlePacker.h"

namespace engine {
class Camera;
class Material;
class ParticleSystem;
class ParticleSystemRenderer;
}  // namespace engine

namespace engine::gl {

// Draws particle systems as camera-facing quads, one instanced draw per system: systems back to
// front, and within an alpha-blended system its particles back to front too.
class ParticlePass {
public:
    ParticlePass();
    ~ParticlePass();
    ParticlePass(const ParticlePass&) = delete;
    ParticlePass& operator=(const ParticlePass&) = delete;

    // `fallback` serves renderers without a particle material.
    void Draw(const std::vector<ParticleSystemRenderer*>& renderers, const Camera& camera, const FrameGlobals& globals,
              MaterialBinder& binder, ProgramCache& programs, const Material& fallback, RenderStats& stats);

private:
    struct Queued {
        const ParticleSystemRenderer* renderer;
        const ParticleSystem* system;
        float depth;
    };

    GLuint vao_ = 0;
    GLuint corners_ = 0;
    GLuint instanceBuffer_ = 0;
    std::vector<Queued> queue_;
    ParticlePacker packer_;
};

}  // namespace engine::gl
