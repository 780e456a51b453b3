/*
 * Runs a world in an SDL window or off-screen, from opening the video driver to the exit code. Run
 * sets up SDL, the window, the renderer and, for visible windows, the GUI and gamepads, in an
 * order that lets them be torn down in reverse. Each pass of its loop pumps events, lets the input
 * script feed its share, ticks the world, takes screenshots and swaps. RenderToPng is the same run
 * with a fixed step and a frame limit.
 */
#include "engine/platform/sdl/Frontend.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include <SDL2/SDL.h>

#include "engine/debug/DebugGui.h"
#include "engine/gl/GlRenderer.h"
#include "engine/gl/Screenshot.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/StartupReport.h"
#include "engine/platform/sdl/GamepadRumble.h"
#include "engine/platform/sdl/ImGuiLayer.h"
#include "engine/platform/sdl/SdlEventPump.h"
#include "engine/platform/sdl/SdlWindow.h"

namespace engine::frontend {
namespace {

int Fail(const std::string& message) {
    std::fprintf(stderr, "gobbler: %s\n", message.c_str());
    return 1;
}

// SDL for the length of one run. The offscreen driver is picked through the environment at
// SDL_Init; the variable is put back afterwards so a later windowed run gets a window.
struct SdlSession {
    bool ok = false;
    std::optional<std::string> previousDriver;
    bool changedDriver = false;

    explicit SdlSession(bool offscreen) {
        if (offscreen) {
            // Copied into a string before setenv, which may invalidate the pointer that getenv
            // returned.
            if (const char* driver = std::getenv("SDL_VIDEODRIVER")) previousDriver = driver;
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
            changedDriver = true;
        }
        // We read fingers ourselves; SDL's mouse copies of touches would press twice.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        ok = SDL_Init(SDL_INIT_VIDEO | (offscreen ? 0 : SDL_INIT_GAMECONTROLLER)) == 0;
    }
    // Runs after a failed SDL_Init too. Run declares its session ahead of the window, GUI and
    // gamepads, so they are destroyed first, while SDL is still up.
    ~SdlSession() {
        SDL_Quit();
        if (!changedDriver) return;
        if (previousDriver) {
            setenv("SDL_VIDEODRIVER", previousDriver->c_str(), 1);
        } else {
            unsetenv("SDL_VIDEODRIVER");
        }
    }
};

// Keeps the loop near the target frame rate when vsync does not (or a lower rate is asked for).
void WaitForFrameEnd(Uint64 frameStart, bool vsync) {
    const int32_t target = Application::targetFrameRate();
    // A target of 0 or less means no rate was asked for: vsync then does the pacing, and without
    // vsync 60 is used. A positive target is kept even with vsync on.
    if (target <= 0 && vsync) return;
    const double budget = 1.0 / (target > 0 ? target : 60);
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / frequency;
    // At a target of 30 the budget is 33.3 ms; after 10 ms of work this sleeps 23 ms, the fraction
    // being cut off. A frame over budget doesn't sleep.
    if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
}

}  // namespace

int Run(World& world, const WindowOptions& options, const std::function<bool()>& buildScene) {
    std::optional<StartupPhase> opening(std::in_place, StartupReport::Phase::Window);
    SdlSession sdl(options.offscreen);
    if (!sdl.ok) return Fail(std::string("cannot start SDL video: ") + SDL_GetError());
    std::string error;
    std::unique_ptr<SdlWindow> window =
        SdlWindow::Open(options.title, options.width, options.height, options.offscreen, options.gles, error);
    if (!window) return Fail(error);
    if (buildScene) {
        // Ends the Window phase while the scene is built and starts a new one afterwards, so that
        // buildScene's time isn't booked as window opening.
        opening.reset();
        if (!buildScene()) return 1;
        opening.emplace(StartupReport::Phase::Window);
    }

    auto& renderer = world.System<gl::GlRenderer>();
    if (!renderer.Initialise(window->gles(), error)) return Fail("cannot draw: " + error);

    // Screenshots show the game alone; the debug GUI belongs to windows people look at.
    std::unique_ptr<ImGuiLayer> gui;
    // Needs the window's GL context, both now and when it shuts down; being declared after the
    // window, it is destroyed before it.
    if (!options.offscreen) gui = std::make_unique<ImGuiLayer>(window->window(), window->context(), window->gles());
    std::unique_ptr<GamepadRumble> gamepads;
    if (!options.offscreen) gamepads = std::make_unique<GamepadRumble>();
    SdlEventPump events(world, *window, gamepads.get(), gui.get());
    // Needed before the first Pump, because pointer and finger positions are scaled by the Screen
    // size.
    events.UpdateScreenSize();
    float dpi = 0;
    if (SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0 && dpi > 0) Screen::SetDpi(dpi);
    opening.reset();

    bool showStats = false;
    bool screenshotWritten = false;
    // Taken just before the loop, so the first frame's real delta is close to zero and leaves out
    // the start-up time.
    Uint64 last = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    for (int64_t frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
        const Uint64 frameStart = SDL_GetPerformanceCounter();
        events.Pump();
        if (events.closeRequested()) break;
        if (events.TakeStatsToggle()) showStats = !showStats;
        const bool debugToggle = events.TakeDebugToggle();
        events.UpdateScreenSize();

        const double realDelta = static_cast<double>(frameStart - last) / frequency;
        last = frameStart;
        // Measured from frame start to frame start, so it includes the swap and the wait, and
        // stays real time even when fixedDelta drives the world.
        renderer.stats().frameMilliseconds = realDelta * 1000.0;
        if (gui) {
            gui->BeginFrame();
            debug::DebugGui::HandleToggleInput(debugToggle, Input::touchCount(), Application::isDevelopmentBuild());
        }
        InputScriptPlayer* script = options.inputScript;
        float delta = options.fixedDelta > 0 ? options.fixedDelta : static_cast<float>(realDelta);
        // A recorded script's own frame time wins over fixedDelta, which wins over the measured
        // time.
        if (script) delta = script->FrameSeconds(delta);
        // Comes after Pump and before Tick, so the world sees scripted input in the frame it was
        // meant for.
        if (script) script->BeforeFrame(world, delta);
        // A failed line stops the run before the world ticks on. The renderer is released here, as
        // on the other ways out of the loop, while the window and its context still exist.
        if (script && script->failed()) {
            renderer.Release();
            return 1;
        }
        if (options.beforeTick) options.beforeTick(delta);
        world.Tick(delta);
        if (options.afterTick) options.afterTick();
        if (gui) gui->EndFrame(world, renderer.stats(), showStats);
        // Pixels are read before Swap, since the back buffer's contents are undefined after it.
        if (const std::optional<std::string> shot = script ? script->TakeShot() : std::nullopt) {
            if (!gl::WriteScreenshot(Screen::width(), Screen::height(), *shot, error)) {
                renderer.Release();
                return Fail("screenshot: " + error);
            }
        }

        // With frames = 3 this holds at frame 2. Without a frame count it stays false, and a
        // requested screenshotPath ends in the error after the loop.
        const bool lastFrame = options.frames >= 0 && frame + 1 == options.frames;
        if (lastFrame && !options.screenshotPath.empty()) {
            if (!gl::WriteScreenshot(Screen::width(), Screen::height(), options.screenshotPath, error)) {
                renderer.Release();
                return Fail("screenshot: " + error);
            }
            screenshotWritten = true;
        }
        window->Swap();
        StartupReport::FrameShown();
        if (Application::quitRequested()) break;
        // Tested after TakeShot and Swap, so a shot on the script's last line is still written and
        // its frame shown.
        if (script && !script->playing() && (script->quitRequested() || options.offscreen)) break;
        if (!options.offscreen) WaitForFrameEnd(frameStart, window->vsync());
    }
    renderer.Release();
    if (!options.screenshotPath.empty() && !screenshotWritten) {
        return Fail("no screenshot: the run ended before its last frame (or had no frame count)");
    }
    return 0;
}

// The world must already hold its scene, as no buildScene is passed. With frames = 0 nothing is
// drawn and the missing screenshot makes this return false.
bool RenderToPng(World& world, int width, int height, int frames, const std::string& path) {
    WindowOptions options;
    options.width = width;
    options.height = height;
    options.offscreen = true;
    options.screenshotPath = path;
    options.frames = frames;
    options.fixedDelta = 1.0f / 60.0f;
    return Run(world, options) == 0;
}

}  // namespace engine::frontend
