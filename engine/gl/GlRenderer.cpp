/*
 * Draws a frame in a fixed order: cameras into the window or the bloom target, bloom back to the
 * window, then the UI. OnDraw prepares the GL state and the caches, and DrawCameras gives each
 * camera its rectangle, clear or sky, meshes and particles. All GL objects hang off one GpuState,
 * whose absence turns drawing off. The passes share the material binder, which is invalidated
 * wherever code that is not handed it has drawn.
 */
#include "engine/gl/GlRenderer.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/assets/CodeAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/gl/BloomPass.h"
#include "engine/gl/FrameGlobals.h"
#include "engine/gl/FramesInFlight.h"
#include "engine/gl/FullscreenTriangle.h"
#include "engine/gl/GpuMeshes.h"
#include "engine/gl/GpuTextures.h"
#include "engine/gl/MaterialBinder.h"
#include "engine/gl/MeshPass.h"
#include "engine/gl/ParticlePass.h"
#include "engine/gl/ProgramCache.h"
#include "engine/gl/UiPass.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Light.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderScene.h"
#include "engine/render/RenderSettings.h"

namespace engine::gl {
namespace {

const CodeAsset<Shader> kPlainLitShader("shaders/Lit");
const CodeAsset<Shader> kPlainParticleShader("shaders/Particle");

}  // namespace

// Everything that lives in the GL context, made and freed together.
struct GpuState {
    explicit GpuState(bool gles)
        : programs(gles), binder(programs, textures), uiPass(gles) {
        plainLit.shader = kPlainLitShader.Load();
        plainLit.name = "Default";
        plainParticle.shader = kPlainParticleShader.Load();
        plainParticle.name = "Default-Particle";
    }

    // Members are built in this order and freed in reverse. `programs` and `textures` must stay
    // above `binder`, whose constructor takes both.
    ProgramCache programs;
    GpuTextures textures;
    MeshPass meshPass;
    GpuMeshes meshes;
    MaterialBinder binder;
    ParticlePass particlePass;
    BloomPass bloom;
    FullscreenTriangle triangle;
    UiPass uiPass;
    DrawList drawList;
    FramesInFlight framesInFlight;
    Material plainLit;
    Material plainParticle;
    // Raised before use, so the first camera gets 1 and its key in FrameGlobals is at least 2. A
    // new program's frameStamp of 0 therefore never matches.
    uint64_t cameraStamp = 0;
    bool bloomUnavailableLogged = false;
    std::vector<Camera*> cameras;  // this frame's, in drawing order (kept: no allocation per frame)
};

namespace {

// Clears obey the scissor test and the depth and colour masks, so these have to be reset before
// the first clear and not just before drawing.
void ResetState() {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Our meshes wind their front faces clockwise, as seen on screen.
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

// Without a main light the defaults of FrameGlobals stay: a light pointing straight down with
// black colour, which leaves only the ambient part.
FrameGlobals MakeGlobals(const Camera& camera, const RenderScene& scene, uint64_t stamp) {
    FrameGlobals g;
    g.viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    const Transform& t = camera.transform();
    g.cameraPosition = t.position();
    g.cameraForward = t.forward();
    g.cameraRight = t.right();
    g.cameraUp = t.up();
    if (const Light* light = scene.mainLight()) {
        g.lightDirection = light->direction();
        g.lightColor = light->color * light->intensity;
    }
    g.ambient = RenderSettings::ambientLight;
    g.fogColor = RenderSettings::fogColor;
    // The shaders compare this with 0.5 and 1.5, so 0, 1 and 2 fall clearly on either side. Any
    // fog mode other than Linear is drawn as exponential.
    const float mode = !RenderSettings::fog ? 0.0f : RenderSettings::fogMode == FogMode::Linear ? 1.0f : 2.0f;
    g.fogParams = {mode, RenderSettings::fogStartDistance, RenderSettings::fogEndDistance, RenderSettings::fogDensity};
    g.stamp = stamp;
    return g;
}

}  // namespace

GlRenderer::GlRenderer() = default;
GlRenderer::~GlRenderer() = default;

// The new state is kept in a local until every program has built. A failure frees it and leaves
// `gpu_` as it was, so a renderer that was ready stays ready.
bool GlRenderer::Initialise(bool gles, std::string& error) {
    auto gpu = std::make_unique<GpuState>(gles);
    if (!gpu->programs.BuildAll(error)) return false;
    gpu_ = std::move(gpu);
    return true;
}

void GlRenderer::Release() { gpu_.reset(); }

void GlRenderer::OnDraw(World& world) {
    if (!gpu_) return;
    // Waits before the clock starts, so drawMilliseconds leaves out time spent waiting for the
    // GPU.
    gpu_->framesInFlight.WaitForRoom();
    const auto started = std::chrono::steady_clock::now();
    stats_.ResetCounts();
    gpu_->binder.ResetCounters();
    // Runs before anything is drawn, so this frame's draws do not meet entries of objects already
    // destroyed.
    ForgetDestroyed();
    ResetState();
    gpu_->binder.Invalidate();

    const RenderScene* scene = world.FindSystem<RenderScene>();
    const PostProcessVolume* volume = scene ? scene->mainVolume() : nullptr;
    // Zero intensity would add nothing to the picture, so the offscreen targets and the extra
    // passes are skipped as well.
    const bool wantsBloom = volume && volume->profile.bloom.enabled && volume->profile.bloom.intensity > 0;
    bool bloom = false;
    if (wantsBloom) {
        // Asked every frame, so a changed screen size is picked up. If it fails, the cameras draw
        // straight to the window and the warning is logged once per GpuState.
        bloom = gpu_->bloom.Prepare(Screen::width(), Screen::height());
        if (!bloom && !gpu_->bloomUnavailableLogged) {
            Log::Warning("Bloom is off: the driver refuses its offscreen targets");
            gpu_->bloomUnavailableLogged = true;
        }
    }
    DrawCameras(world, bloom ? gpu_->bloom.sceneFramebuffer() : kWindowFramebuffer);
    if (bloom) {
        // `volume` cannot be null here: `bloom` becomes true only inside the wantsBloom branch.
        gpu_->bloom.Apply(volume->profile.bloom, gpu_->programs, gpu_->triangle, kWindowFramebuffer, stats_);
        gpu_->binder.Invalidate();
        stats_.bloom = true;
    }
    // The UI is drawn after bloom, directly to the window, so it neither glows nor gets blurred.
    glBindFramebuffer(GL_FRAMEBUFFER, kWindowFramebuffer);
    gpu_->uiPass.Draw(world, gpu_->textures, stats_);
    gpu_->binder.Invalidate();
    // The fence has to follow the frame's last draw, or WaitForRoom could return while the GPU is
    // still busy with this frame.
    gpu_->framesInFlight.FrameSubmitted();
    stats_.materialUploads = gpu_->binder.valueUploads();
    stats_.drawMilliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
}

void GlRenderer::ForgetDestroyed() {
    gpu_->meshes.ForgetDead();
    gpu_->textures.ForgetDead();
    gpu_->binder.ForgetDead();
}

bool GlRenderer::HoldsGpuCopyOf(int instanceId) const {
    return gpu_ && (gpu_->meshes.Holds(instanceId) || gpu_->textures.Holds(instanceId) || gpu_->binder.Holds(instanceId));
}

// Cameras share the target and draw from low to high depth, so later ones land on top where
// rectangles overlap.
void GlRenderer::DrawCameras(World& world, GLuint target) {
    GpuState& gpu = *gpu_;
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(0, 0, Screen::width(), Screen::height());
    const RenderScene* scene = world.FindSystem<RenderScene>();
    std::vector<Camera*>& cameras = gpu.cameras;
    cameras.clear();
    if (scene) cameras.assign(scene->cameras().begin(), scene->cameras().end());
    if (cameras.empty()) {
        // Nothing looks at the world: show black rather than whatever the buffer held.
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return;
    }
    // Ids are unique, so the order is total: a plain sort (stable_sort would want a buffer).
    std::sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
        if (a->depth != b->depth) return a->depth < b->depth;
        return a->GetInstanceID() < b->GetInstanceID();
    });

    for (const Camera* camera : cameras) {
        ++stats_.cameras;
        const Rect r = camera->pixelRect();
        const GLint x = static_cast<GLint>(r.x);
        const GLint y = static_cast<GLint>(r.y);
        // The casts drop fractions, so a width of 0.4 becomes 0 and is raised to 1; an empty or
        // negative size is raised the same way.
        const GLsizei w = std::max<GLsizei>(1, static_cast<GLsizei>(r.width));
        const GLsizei h = std::max<GLsizei>(1, static_cast<GLsizei>(r.height));
        glViewport(x, y, w, h);
        // Clears stay inside the camera's rectangle.
        glEnable(GL_SCISSOR_TEST);
        glScissor(x, y, w, h);
        glDepthMask(GL_TRUE);

        bool skyDrawn = false;
        const Material* sky = RenderSettings::skybox.get();
        // The program is looked up only for cameras that clear to the skybox. A null program, or
        // one not named "sky", falls through to the background colour below.
        GlProgram* skyProgram = sky && camera->clearFlags == CameraClearFlags::Skybox ? gpu.binder.ProgramFor(*sky) : nullptr;
        if (skyProgram && skyProgram->source().name == "sky") {
            // Colour needs no clear because the sky triangle covers the whole viewport. With the
            // depth test off it writes no depth either, so the cleared depth stays.
            glClear(GL_DEPTH_BUFFER_BIT);
            glDisable(GL_DEPTH_TEST);
            glDisable(GL_BLEND);
            // The fullscreen triangle runs counter-clockwise, which counts as a back face under
            // GL_CW, so culling would remove it.
            glDisable(GL_CULL_FACE);
            gpu.binder.Bind(*skyProgram, *sky);
            gpu.triangle.Draw();
            ++stats_.drawCalls;
            ++stats_.triangles;
            glEnable(GL_DEPTH_TEST);
            glEnable(GL_CULL_FACE);
            skyDrawn = true;
        }
        if (!skyDrawn) {
            switch (camera->clearFlags) {
                case CameraClearFlags::Skybox:  // no usable sky material: the background colour stands in
                case CameraClearFlags::SolidColor: {
                    const Color c = camera->backgroundColor;
                    glClearColor(c.r, c.g, c.b, c.a);
                    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
                    break;
                }
                // Keeps the colours already drawn but lets this camera's objects cover them
                // whatever their depth.
                case CameraClearFlags::Depth:
                    glClear(GL_DEPTH_BUFFER_BIT);
                    break;
                case CameraClearFlags::Nothing:
                    break;
            }
        }
        glDisable(GL_SCISSOR_TEST);

        // A fresh stamp per camera makes each program take the new values on its first use.
        // `scene` is not null here, since the camera list came from it.
        const FrameGlobals globals = MakeGlobals(*camera, *scene, ++gpu.cameraStamp);
        gpu.drawList.Build(*camera, scene->renderers(), &gpu.plainLit);
        // Opaque meshes come first so that their depth can hide what lies behind them; blended
        // surfaces and particles then mix with a finished background.
        gpu.meshPass.Draw(gpu.drawList.opaque, globals, gpu.binder, gpu.meshes, stats_);
        gpu.meshPass.Draw(gpu.drawList.transparent, globals, gpu.binder, gpu.meshes, stats_);
        gpu.particlePass.Draw(scene->particleRenderers(), *camera, globals, gpu.binder, gpu.programs, gpu.plainParticle,
                              stats_);
        // Puts back what blended drawing may have changed, so the next camera's clear and sky
        // start from known state.
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }
}

}  // namespace engine::gl
