// The CPU side of drawing a busy frame: 500 lit meshes and 2 000 particles.
//   BM_PrepareFrame  everything the renderer computes on the CPU: culling, sorting, the
//                    per-instance matrices and the back-to-front particle stream (target < 2 ms)
//   BM_RenderFrame   the whole pass with its GL calls in an off-screen context. With Mesa's
//                    software driver the vertex shading runs inside the draw calls, so this
//                    measures the emulated GPU as much as our code; on hardware it is the submit.
//   BM_RenderModels  the same with the game's own models (creature, food, bad items, coins,
//                    bricks, bushes) in place of the primitives: denser meshes, as a level draws.
//   BM_RenderLevel   a frame of the shipped game as the bot plays the first level, 5 s in.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/gl/GlRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/math/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/platform/Screen.h"
#include "engine/platform/sdl/SdlWindow.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Light.h"
#include "engine/render/MeshInstances.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticlePacker.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/RenderScene.h"

namespace {

using namespace engine;

constexpr int kMeshes = 500;
constexpr int kRowLength = 25;
constexpr int kParticles = 2000;

// Every primitive but the 10 x 10 plane, which would cover the whole field.
std::vector<Mesh*> Primitives() {
    std::vector<Mesh*> meshes;
    for (const char* name : {"cube", "sphere", "cylinder", "capsule", "cone", "quad", "torus"}) meshes.push_back(Mesh::Primitive(name));
    return meshes;
}

std::vector<Mesh*> GameModels() {
    std::vector<Mesh*> meshes;
    for (const char* path : {"models/creature/GobblerShell", "models/food/AppleBody", "models/food/DonutIcing",
                             "models/bad/SpikedBall", "models/food/Coin", "models/bad/BrickWall", "models/props/Bush"}) {
        meshes.push_back(AssetDatabase::Get().Load<Mesh>(path));
    }
    return meshes;
}

// A field of shapes, all in view, five materials over the shapes, and one particle system
// holding 2 000 particles.
struct BusyScene {
    World world;
    std::vector<std::unique_ptr<Material>> materials;

    explicit BusyScene(std::vector<Mesh*> (*shapes)() = Primitives, int count = kMeshes) {
        Log::SetQuiet(true);
        AssetDatabase::Get().SetRoot(GOBBLER_ASSETS_DIR);
        Screen::SetResolution(540, 960);
        GameObject* cam = world.CreateGameObject("Camera");
        cam->transform().SetPositionAndRotation({0, 22, -28}, Quaternion::Euler(35, 0, 0));
        cam->AddComponent<Camera>()->fieldOfView = 55;
        world.CreateGameObject("Sun")->AddComponent<Light>();
        Shader* lit = AssetDatabase::Get().Load<Shader>("shaders/Lit");
        for (int i = 0; i < 5; ++i) {
            materials.push_back(std::make_unique<Material>(lit));
            materials.back()->SetColor(Color::HSVToRGB(i / 5.0f, 0.7f, 0.9f));
        }
        const std::vector<Mesh*> meshes = shapes();
        // More shapes pack the same field closer, so every one stays in view.
        const float spacing = 0.9f * static_cast<float>(kMeshes) / static_cast<float>(std::max(count, kMeshes));
        for (int i = 0; i < count; ++i) {
            GameObject* go = world.CreateGameObject("Shape");
            go->transform().localPosition = {(static_cast<float>(i % kRowLength) - 12) * 0.9f, 0.5f,
                                             static_cast<float>(i / kRowLength) * spacing};
            go->transform().localRotation = Quaternion::Euler(0, static_cast<float>(i * 37 % 360), 0);
            auto* r = go->AddComponent<MeshRenderer>();
            r->mesh = meshes[static_cast<size_t>(i) % meshes.size()];
            r->sharedMaterial = materials[static_cast<size_t>(i) % materials.size()].get();
        }
        GameObject* sparks = world.CreateGameObject("Sparks");
        sparks->transform().localPosition = {0, 2, 10};
        auto* system = sparks->AddComponent<ParticleSystem>();
        system->main.maxParticles = kParticles;
        system->main.startLifetime = 1000;
        system->main.startSpeed = FloatRange(0.5f, 3.0f);
        system->main.startSize = 0.2f;
        system->emission.rateOverTime = 0;
        system->Emit(kParticles);
        sparks->AddComponent<ParticleSystemRenderer>();
    }
};

void BM_PrepareFrame(benchmark::State& state) {
    BusyScene scene(Primitives, static_cast<int>(state.range(0)));
    const Camera* camera = Camera::main();
    const RenderScene& renderScene = scene.world.System<RenderScene>();
    const ParticleSystem& sparks = *scene.world.FindObjectOfType<ParticleSystem>();
    const Vector3 viewPosition = camera->transform().position();
    const Vector3 viewForward = camera->transform().forward();
    DrawList list;
    std::vector<float> instances;
    ParticlePacker packer;
    size_t particles = 0;
    for (auto _ : state) {
        list.Build(*camera, renderScene.renderers(), scene.materials[0].get());
        PackMeshInstances(list.opaque, instances);
        particles = packer.Pack(sparks, viewPosition, viewForward, true).size();
        benchmark::DoNotOptimize(instances.data());
    }
    state.counters["meshesDrawn"] = static_cast<double>(list.opaque.size());
    state.counters["particles"] = static_cast<double>(particles);
}
// 500 is the busy frame; the others show how preparation grows with the number of meshes.
BENCHMARK(BM_PrepareFrame)->Arg(500)->Arg(125)->Arg(250)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMicrosecond);

// Draws `world` once per iteration in the current context, after `warmUp` frames of play.
void TimeDrawing(benchmark::State& state, World& world, bool gles, int warmUp) {
    std::string error;
    auto& renderer = world.System<gl::GlRenderer>();
    if (!renderer.Initialise(gles, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (int frame = 0; frame < warmUp; ++frame) world.Tick(1.0f / 60.0f);
    renderer.OnDraw(world);  // the first frame uploads the meshes and builds the programs
    glFinish();
    for (auto _ : state) {
        renderer.OnDraw(world);
        state.PauseTiming();
        glFinish();
        state.ResumeTiming();
    }
    state.counters["drawCalls"] = renderer.stats().drawCalls;
    state.counters["triangles"] = static_cast<double>(renderer.stats().triangles);
    state.counters["particles"] = renderer.stats().particles;
    renderer.Release();
}

// An off-screen window for `draw`, made current while it runs.
void WithWindow(benchmark::State& state, const std::function<void(bool gles)>& draw) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError("no SDL video");
        return;
    }
    std::string error;
    auto window = frontend::SdlWindow::Open("bench", 540, 960, true, false, error);
    if (!window) {
        state.SkipWithError(error.c_str());
    } else {
        draw(window->gles());
    }
    window.reset();
    SDL_Quit();
}

void BM_RenderFrame(benchmark::State& state) {
    WithWindow(state, [&](bool gles) {
        BusyScene scene(Primitives);
        TimeDrawing(state, scene.world, gles, 0);
    });
}
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond);

void BM_RenderModels(benchmark::State& state) {
    WithWindow(state, [&](bool gles) {
        BusyScene scene(GameModels);
        TimeDrawing(state, scene.world, gles, 0);
    });
}
BENCHMARK(BM_RenderModels)->Unit(benchmark::kMillisecond);

void BM_RenderLevel(benchmark::State& state) {
    Log::SetQuiet(true);
    AssetDatabase::Get().SetRoot(GOBBLER_ASSETS_DIR);
    Screen::SetResolution(540, 960);
    LaunchOptions::autoplay = true;
    LaunchOptions::seed = 1;
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "gobbler_bench_render_level";
    std::filesystem::remove_all(data);
    Application::SetPersistentDataPath(data.string());
    Random::InitState(1);
    WithWindow(state, [&](bool gles) {
        World world;
        AssetDatabase::Get().LoadScene("scenes/Game", world);
        TimeDrawing(state, world, gles, 300);
    });
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_RenderLevel)->Unit(benchmark::kMillisecond);

}  // namespace
