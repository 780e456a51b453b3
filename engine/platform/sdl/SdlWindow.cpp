/*
 * Opens a window with a GL context in the preferred profile and falls back to the other profile
 * when that fails. Each attempt sets the context attributes, creates a window and then creates the
 * context on it; a failed attempt leaves only its text in `error`. On success the returned object
 * owns both handles and frees them in its destructor, the context before the window it was made
 * on.
 */
#include "engine/platform/sdl/SdlWindow.h"

namespace engine::frontend {
namespace {

// Must run before the window is created, because SDL reads these attributes when it picks the
// window's pixel format. The reset drops what the previous attempt asked for.
void RequestContext(bool gles) {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gles ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const std::string& title, int width, int height, bool hidden, bool preferGles,
                                           std::string& error) {
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (hidden) flags |= SDL_WINDOW_HIDDEN;
    for (bool gles : {preferGles, !preferGles}) {
        RequestContext(gles);
        SDL_Window* window =
            SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
        if (!window) {
            error = std::string("cannot open a window: ") + SDL_GetError();
            continue;
        }
        SDL_GLContext context = SDL_GL_CreateContext(window);
        if (!context) {
            error = std::string("cannot create an ") + (gles ? "OpenGL ES 3.0" : "OpenGL 3.3 core") +
                    " context: " + SDL_GetError();
            SDL_DestroyWindow(window);
            continue;
        }
        // Offscreen runs render as fast as they can; windows follow the display.
        const bool vsync = !hidden && SDL_GL_SetSwapInterval(1) == 0;
        if (hidden) SDL_GL_SetSwapInterval(0);
        // After a failed first attempt `error` still holds that attempt's text, so the pointer
        // tells success, not the string.
        return std::unique_ptr<SdlWindow>(new SdlWindow(window, context, gles, vsync));
    }
    return nullptr;
}

SdlWindow::~SdlWindow() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
}

void SdlWindow::DrawableSize(int& width, int& height) const { SDL_GL_GetDrawableSize(window_, &width, &height); }

void SdlWindow::WindowSize(int& width, int& height) const { SDL_GetWindowSize(window_, &width, &height); }

}  // namespace engine::frontend
