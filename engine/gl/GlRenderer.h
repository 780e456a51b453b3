#pragma once
#include <memory>
#include <string>

#include <epoxy/gl.h>

#include "engine/core/World.h"
#include "engine/gl/RenderStats.h"

namespace engine::gl {

struct GpuState;

// Draws the world's render scene in the drawing phase of each frame: every enabled camera in
// depth order (clear, sky, opaque meshes, transparent meshes, particles), then bloom when a
// post-processing volume asks for it, then the UI canvases over everything. Does nothing until
// `Initialise` is called with a GL 3.3 core or GLES 3.0 context current, and again after `Release`.
class GlRenderer : public WorldSystem {
public:
    static constexpr int kOrder = 1000;  // after everything else that might draw

    GlRenderer();
    ~GlRenderer() override;

    int order() const override { return kOrder; }
    void OnDraw(World& world) override;

    // Builds the programs in the current context; false with `error` when they do not build.
    bool Initialise(bool gles, std::string& error);
    // Frees every GL object; call while the context is still current.
    void Release();
    bool ready() const { return gpu_ != nullptr; }

    // Whether any draw-side cache keeps something for the object with this id (a mesh, a texture,
    // a material); the copies of destroyed objects are freed at the start of the next frame.
    bool HoldsGpuCopyOf(int instanceId) const;

    const RenderStats& stats() const { return stats_; }
    RenderStats& stats() { return stats_; }

private:
    void ForgetDestroyed();
    void DrawCameras(World& world, GLuint target);

    static constexpr GLuint kWindowFramebuffer = 0;

    std::unique_ptr<GpuState> gpu_;
    RenderStats stats_;
};

}  // namespace engine::gl
