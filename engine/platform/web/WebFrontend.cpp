// The browser's frame loop. The browser calls one frame per animation frame, so the loop lives on
// the heap and Run leaves main without returning: main's world stays alive as long as the page.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include <SDL2/SDL.h>

#include "engine/gl/GlRenderer.h"
#include "engine/gl/Screenshot.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/platform/sdl/Frontend.h"
#include "engine/platform/sdl/SdlEventPump.h"
#include "engine/platform/sdl/SdlWindow.h"

namespace engine::frontend {
namespace {

int Fail(const std::string& message) {
    std::fprintf(stderr, "gobbler: %s\n", message.c_str());
    return 1;
}

constexpr float kScriptedFrameSeconds = 1.0f / 60.0f;

class WebLoop {
public:
    WebLoop(World& world, InputScriptPlayer* script)
        : world_(world), renderer_(world.System<gl::GlRenderer>()), script_(script) {}

    // The canvas and its WebGL 2 context (OpenGL ES 3.0), the renderer and the event pump.
    bool Open(const WindowOptions& options, std::string& error) {
        // We read fingers ourselves; SDL's mouse copies of touches would press twice.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            error = std::string("cannot start SDL video: ") + SDL_GetError();
            return false;
        }
        window_ = SdlWindow::Open(options.title, options.width, options.height, false, true, error);
        if (!window_) return false;
        if (!renderer_.Initialise(window_->gles(), error)) {
            error = "cannot draw: " + error;
            return false;
        }
        events_ = std::make_unique<SdlEventPump>(world_, *window_, nullptr, nullptr);
        events_->UpdateScreenSize();
        last_ = emscripten_get_now();
        return true;
    }

    void Frame() {
        const double now = emscripten_get_now();
        // While a script plays, every frame is 1/60 s of game time, so it plays the same on a busy
        // test machine as on a phone; the browser's own pace takes over when it ends.
        const bool scripted = script_ && script_->playing();
        const float realDelta = scripted ? kScriptedFrameSeconds : static_cast<float>((now - last_) / 1000.0);
        last_ = now;
        events_->Pump();
        events_->UpdateScreenSize();
        renderer_.stats().frameMilliseconds = realDelta * 1000.0;
        if (script_) script_->BeforeFrame(world_, realDelta);
        if (script_ && script_->failed()) return Stop("input script " + script_->error());
        world_.Tick(realDelta);
        if (const std::optional<std::string> shot = script_ ? script_->TakeShot() : std::nullopt) {
            std::string error;
            if (!gl::WriteScreenshot(Screen::width(), Screen::height(), *shot, error)) return Stop("screenshot: " + error);
        }
        // The page stays after a script unless it ends with `quit`, as a window does.
        const bool scriptQuit = script_ && !script_->playing() && script_->quitRequested();
        if (Application::quitRequested() || scriptQuit) emscripten_cancel_main_loop();
    }

    World& world() { return world_; }

private:
    // Nothing returns to main in the browser, so a failure is told here and the frames stop.
    void Stop(const std::string& message) {
        Fail(message);
        emscripten_cancel_main_loop();
    }

    World& world_;
    gl::GlRenderer& renderer_;
    InputScriptPlayer* script_;
    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<SdlEventPump> events_;
    double last_ = 0;
};

void RunFrame(void* loop) { static_cast<WebLoop*>(loop)->Frame(); }

// A hidden page (another tab, the phone's home screen) is the application going to the background.
EM_BOOL OnVisibilityChange(int, const EmscriptenVisibilityChangeEvent* event, void* loop) {
    static_cast<WebLoop*>(loop)->world().SendApplicationPause(event->hidden != 0);
    return EM_FALSE;
}

}  // namespace

int Run(World& world, const WindowOptions& options, const std::function<bool()>& buildScene) {
    auto* loop = new WebLoop(world, options.inputScript);  // lives as long as the page
    // The loop exists before the window, so SDL's swap interval ties it to the animation frame.
    emscripten_set_main_loop_arg(RunFrame, loop, 0, false);
    std::string error;
    if (!loop->Open(options, error)) {
        emscripten_cancel_main_loop();
        return Fail(error);
    }
    if (buildScene && !buildScene()) {
        emscripten_cancel_main_loop();
        return 1;
    }
    emscripten_set_visibilitychange_callback(loop, EM_FALSE, OnVisibilityChange);
    emscripten_exit_with_live_runtime();
    return 0;
}

}  // namespace engine::frontend
