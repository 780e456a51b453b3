#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/CommandLine.h"
#include "app/ReplaySession.h"
#include "tools/balance/BalanceRunner.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetReloader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Screen.h"
#include "engine/platform/inputscript/InputScriptPlayer.h"
#include "engine/platform/StartupReport.h"
#include "game/core/AppController.h"
#ifdef GOBBLER_HAS_FRONTEND
#include "engine/audio/openal/OpenALAudioBackend.h"
#include "engine/platform/sdl/Frontend.h"
#endif

namespace {

int ValidateAssets(const std::string& scene) {
    engine::AssetDatabase::RequireFromCode("scenes/" + scene, "Scene", nullptr);
    const std::vector<std::string> errors = engine::AssetDatabase::Get().ValidateAll();
    if (errors.empty()) {
        std::printf("assets: all valid\n");
        return 0;
    }
    std::printf("assets: %zu error%s\n", errors.size(), errors.size() == 1 ? "" : "s");
    return 1;
}

// Reads the scene's file and every asset it needs (nothing is built in the world yet).
void LoadAssets(const std::string& scene) {
    const engine::StartupPhase assets(engine::StartupReport::Phase::Assets);
    engine::AssetDatabase::Get().Load("scenes/" + scene);
}

// Builds the scene's objects from the loaded assets.
bool BuildScene(engine::World& world, const std::string& scene) {
    const engine::StartupPhase building(engine::StartupReport::Phase::Scene);
    const auto roots = engine::AssetDatabase::Get().LoadScene("scenes/" + scene, world);
    if (roots.empty()) {
        std::fprintf(stderr, "gobbler: cannot load scene \"%s\" (assets/scenes/%s.json)\n", scene.c_str(), scene.c_str());
        return false;
    }
    return true;
}

constexpr int kScriptFailed = 3;

int ScriptFailed(const engine::InputScriptPlayer& script) {
    std::fprintf(stderr, "gobbler: input script %s\n", script.error().c_str());
    return kScriptFailed;
}

int RunHeadless(engine::World& world, const app::CommandLine& cl, engine::InputScriptPlayer* script,
                const std::function<void(float)>& beforeTick, const std::function<void()>& afterTick) {
    for (int64_t frame = 0; cl.frames < 0 || frame < cl.frames; ++frame) {
        const float dt = script ? script->FrameSeconds(cl.dt) : cl.dt;
        if (script) script->BeforeFrame(world, dt);
        if (script && script->failed()) return ScriptFailed(*script);
        beforeTick(dt);
        world.Tick(dt);
        engine::StartupReport::FrameShown();
        afterTick();
        if (engine::Application::quitRequested()) break;
        // The frame that played the last line has run; nothing else will touch the screen.
        if (script && !script->playing()) break;
    }
    return 0;
}

// SDL's offscreen driver asked for by the environment: a drawn run without a window on the screen,
// paced by --dt like a screenshot run, so a script with shots plays the same every time.
bool OffscreenDriverAsked() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    return driver && std::string(driver) == "offscreen";
}

}  // namespace

int main(int argc, char** argv) {
    engine::StartupReport::Start();
    std::string error;
    const auto parsed = app::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!parsed) {
        std::fprintf(stderr, "gobbler: %s\n%s", error.c_str(), app::Usage());
        return 2;
    }
    app::CommandLine cl = *parsed;
    if (cl.help) {
        std::printf("%s", app::Usage());
        return 0;
    }
    if (!cl.assetsDir.empty()) engine::Application::SetAssetsPath(cl.assetsDir);
    const std::string assets = engine::Application::assetsPath();
    if (!std::filesystem::is_directory(assets)) {
        std::fprintf(stderr, "gobbler: no assets folder at %s; name one with --assets DIR\n", assets.c_str());
        return 2;
    }
    engine::AssetDatabase::Get().SetRoot(assets);
    if (cl.validateAssets) return ValidateAssets(cl.scene);
    if (!cl.balance.empty()) {
        balance::BalanceOptions options;
        options.levels = cl.balance;
        options.runs = cl.runs;
        options.outDir = cl.out;
        options.jobs = cl.jobs;
        options.seed = cl.seed.value_or(1);
        return balance::RunBalance(options);
    }
    const std::unique_ptr<app::ReplaySession> session = app::ReplaySession::Prepare(cl, error);
    if (!session) {
        std::fprintf(stderr, "gobbler: %s\n", error.c_str());
        return 2;
    }
    const bool offscreen = !cl.headless && (!cl.screenshot.empty() || OffscreenDriverAsked());
    std::unique_ptr<engine::InputScriptPlayer> ownScript;
    if (!cl.inputScript.empty()) {
        ownScript = std::make_unique<engine::InputScriptPlayer>(engine::LoadInputScript(cl.inputScript), !cl.headless);
        if (ownScript->failed()) return ScriptFailed(*ownScript);
    }
    engine::InputScriptPlayer* script = ownScript ? ownScript.get() : session->replay();
    if (script && script->failed()) return ScriptFailed(*script);

    if (!cl.dataDir.empty()) engine::Application::SetPersistentDataPath(cl.dataDir);
    // One game per data folder: two would overwrite each other's record.
    if (!engine::Application::ClaimPersistentDataPath()) {
        std::fprintf(stderr, "gobbler: another Gobbler is using the data folder %s\n",
                     engine::Application::persistentDataPath().c_str());
        return 1;
    }
    engine::Application::SetDevelopmentBuild(cl.dev);
    engine::LaunchOptions::seed = cl.seed;
    engine::LaunchOptions::autoplay = cl.autoplay;
    engine::LaunchOptions::headless = cl.headless;
    if (cl.headless) {
        engine::Application::SetUrlOpener([](const std::string& url) { engine::Log::Info("OpenURL " + url); });
    }

#ifdef GOBBLER_HAS_FRONTEND
    // Sound plays only in a window; headless and off-screen runs stay silent.
    if (!cl.headless && !offscreen) engine::OpenALAudioBackend::Install();
#endif
    // Headless runs keep a phone's screen too, so layouts and scripted touches mean the same as drawn.
    if (cl.headless) engine::Screen::SetResolution(cl.width, cl.height);
    engine::World world;
    bool built = false;
    const auto buildScene = [&] {
        built = BuildScene(world, cl.scene);
        if (built && cl.level) {
            if (auto* app = world.FindObjectOfType<game::AppController>()) app->DebugSetLevel(*cl.level - 1);
        }
        if (built) session->Started(world);
        return built;
    };
    // --dev: assets edited on disk come back into the running game (not into a replay, which
    // plays what was recorded).
    std::unique_ptr<engine::AssetReloader> reloader;
    if (cl.dev && cl.replay.empty()) reloader = std::make_unique<engine::AssetReloader>(engine::AssetDatabase::Get());
    const auto beforeTick = [&](float frameSeconds) {
        if (reloader) reloader->Poll();
        session->BeforeFrame(world, frameSeconds);
    };
    const auto afterTick = [&] { session->AfterFrame(); };

    int status = 0;
    if (cl.headless) {
        LoadAssets(cl.scene);
        if (!buildScene()) return 1;
        status = RunHeadless(world, cl, script, beforeTick, afterTick);
    } else {
#ifdef GOBBLER_HAS_FRONTEND
        engine::frontend::WindowOptions options;
        options.width = cl.width;
        options.height = cl.height;
        options.frames = cl.frames;
        options.screenshotPath = cl.screenshot;
        options.offscreen = offscreen;
        options.inputScript = script;
        options.beforeTick = beforeTick;
        options.afterTick = afterTick;
        if (!cl.screenshot.empty() && options.frames < 0 && !script) options.frames = 1;
        if (options.offscreen) options.fixedDelta = cl.dt;
#ifdef __EMSCRIPTEN__
        // The page runs on one thread: the assets load once the canvas is up.
        status = engine::frontend::Run(world, options, [&] {
            LoadAssets(cl.scene);
            return buildScene();
        });
#else
        // The assets load while the window and its GL context open: neither needs the other, and
        // one thread still loads everything in the same order, so the world built is the same.
        std::thread loading(LoadAssets, cl.scene);
        status = engine::frontend::Run(world, options, [&] {
            loading.join();
            return buildScene();
        });
        if (loading.joinable()) loading.join();
#endif
        if (!built) return 1;
        if (script && script->failed()) status = ScriptFailed(*script);
#else
        std::fprintf(stderr, "gobbler: this build has no window; run with --headless\n");
        return 1;
#endif
    }
    world.SendApplicationQuit();
    engine::PlayerPrefs::Save();
    return session->Finished(world, status);
}
