#pragma once
#include <memory>
#include <string>

#include <SDL2/SDL.h>

namespace engine::frontend {

// The window and its GL context: OpenGL 3.3 core, or OpenGL ES 3.0 when asked for or when the
// desktop profile cannot be had.
class SdlWindow {
public:
    // Null with `error` set when SDL gives no window or no context.
    static std::unique_ptr<SdlWindow> Open(const std::string& title, int width, int height, bool hidden, bool preferGles,
                                           std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* window() const { return window_; }
    SDL_GLContext context() const { return context_; }
    bool gles() const { return gles_; }
    bool vsync() const { return vsync_; }
    // Framebuffer pixels (larger than the window's size on high-DPI screens).
    void DrawableSize(int& width, int& height) const;
    void WindowSize(int& width, int& height) const;
    void Swap() const { SDL_GL_SwapWindow(window_); }

private:
    SdlWindow(SDL_Window* window, SDL_GLContext context, bool gles, bool vsync)
        : window_(window), context_(context), gles_(gles), vsync_(vsync) {}

    SDL_Window* window_;
    SDL_GLContext context_;
    bool gles_;
    bool vsync_;
};

}  // namespace engine::frontend
