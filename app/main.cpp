#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/core/AppController.h"
#ifdef GOBBLER_HAS_FRONTEND
#include "engine/audio/openal/OpenALAudioBackend.h"
#include "engine/platform/sdl/Frontend.h"
#endif

namespace {

int ValidateAssets() {
    const std::vector<std::string> errors = engine::AssetDatabase::Get().ValidateAll();
    if (errors.empty()) {
        std::printf("assets: all valid\n");
        return 0;
    }
    std::printf("assets: %zu error%s\n", errors.size(), errors.size() == 1 ? "" : "s");
    return 1;
}

bool LoadScene(engine::World& world, const std::string& scene) {
    const auto roots = engine::AssetDatabase::Get().LoadScene("scenes/" + scene, world);
    if (roots.empty()) {
        std::fprintf(stderr, "gobbler: cannot load scene \"%s\" (assets/scenes/%s.json)\n", scene.c_str(), scene.c_str());
        return false;
    }
    return true;
}

int RunHeadless(engine::World& world, const app::CommandLine& cl) {
    for (int64_t frame = 0; cl.frames < 0 || frame < cl.frames; ++frame) {
        world.Tick(cl.dt);
        if (engine::Application::quitRequested()) break;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto parsed = app::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!parsed) {
        std::fprintf(stderr, "gobbler: %s\n%s", error.c_str(), app::Usage());
        return 2;
    }
    const app::CommandLine& cl = *parsed;
    if (cl.help) {
        std::printf("%s", app::Usage());
        return 0;
    }
    if (cl.validateAssets) return ValidateAssets();

    if (!cl.dataDir.empty()) engine::Application::SetPersistentDataPath(cl.dataDir);
    engine::Application::SetDevelopmentBuild(cl.dev);
    engine::LaunchOptions::seed = cl.seed;
    engine::LaunchOptions::autoplay = cl.autoplay;
    engine::LaunchOptions::headless = cl.headless;
    if (cl.seed) engine::Random::InitState(static_cast<uint32_t>(*cl.seed));
    if (cl.headless) {
        engine::Application::SetUrlOpener([](const std::string& url) { engine::Log::Info("OpenURL " + url); });
    }

#ifdef GOBBLER_HAS_FRONTEND
    // Sound plays only in a window; headless and off-screen runs stay silent.
    if (!cl.headless && cl.screenshot.empty()) engine::OpenALAudioBackend::Install();
#endif
    engine::World world;
    if (!LoadScene(world, cl.scene)) return 1;
    if (cl.level) {
        if (auto* app = world.FindObjectOfType<game::AppController>()) app->DebugSetLevel(*cl.level - 1);
    }

    int status = 0;
    if (cl.headless) {
        status = RunHeadless(world, cl);
    } else {
#ifdef GOBBLER_HAS_FRONTEND
        engine::frontend::WindowOptions options;
        options.width = cl.width;
        options.height = cl.height;
        options.frames = cl.frames;
        options.screenshotPath = cl.screenshot;
        options.offscreen = !cl.screenshot.empty();
        if (options.offscreen && options.frames < 0) options.frames = 1;
        if (options.offscreen) options.fixedDelta = cl.dt;
        status = engine::frontend::Run(world, options);
#else
        std::fprintf(stderr, "gobbler: this build has no window; run with --headless\n");
        return 1;
#endif
    }
    world.SendApplicationQuit();
    engine::PlayerPrefs::Save();
    return status;
}
