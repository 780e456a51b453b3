/*
 * Gives drawing tests a real GL renderer without a display. The constructor goes through SDL, the
 * window and the renderer in that order and stops at the first failure, leaving the renderer
 * pointer null; the destructor undoes only the stages that were reached. Check ok() before Swap(),
 * which uses the window unconditionally.
 */
#pragma once
#include <cstdlib>
#include <memory>
#include <string>

#include <SDL2/SDL.h>

#include "engine/gl/GlRenderer.h"
#include "engine/platform/Screen.h"
#include "engine/platform/sdl/SdlWindow.h"

namespace play_test {

// A 540 x 960 window of SDL's off-screen driver with the GL renderer installed in a world; `error`
// says what failed when `ok()` is false.
class OffscreenWindow {
public:
    explicit OffscreenWindow(engine::World& world) : world_(world) {
        // Must come before SDL_Init, which picks the video driver; the 1 replaces a value already
        // set in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            error = std::string("no SDL video: ") + SDL_GetError();
            return;
        }
        sdl_ = true;
        window_ = engine::frontend::SdlWindow::Open("test", 540, 960, true, false, error);
        if (!window_) return;
        engine::Screen::SetResolution(540, 960);
        renderer_ = &world.System<engine::gl::GlRenderer>();
        // The world keeps its renderer either way; clearing the pointer is what makes ok() false
        // and skips Release later.
        if (!renderer_->Initialise(window_->gles(), error)) renderer_ = nullptr;
    }
    ~OffscreenWindow() {
        // The renderer lets go of its resources while the window still exists; the window in turn
        // goes before SDL shuts down.
        if (renderer_) renderer_->Release();
        window_.reset();
        if (sdl_) SDL_Quit();
        engine::Screen::Reset();
    }
    OffscreenWindow(const OffscreenWindow&) = delete;
    OffscreenWindow& operator=(const OffscreenWindow&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    void Swap() { window_->Swap(); }

    std::string error;

private:
    engine::World& world_;
    bool sdl_ = false;
    std::unique_ptr<engine::frontend::SdlWindow> window_;
    engine::gl::GlRenderer* renderer_ = nullptr;
};

}  // namespace play_test
