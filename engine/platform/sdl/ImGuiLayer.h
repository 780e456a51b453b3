#pragma once
#include <SDL2/SDL.h>

#include "engine/core/World.h"
#include "engine/gl/RenderStats.h"

namespace engine::frontend {

// Dear ImGui over the game: begins its frame before the world ticks (so game code may call ImGui
// in its updates), then draws the debug GUI and, on F3, the frame statistics on top of the picture.
class ImGuiLayer {
public:
    ImGuiLayer(SDL_Window* window, SDL_GLContext context, bool gles);
    ~ImGuiLayer();
    ImGuiLayer(const ImGuiLayer&) = delete;
    ImGuiLayer& operator=(const ImGuiLayer&) = delete;

    void ProcessEvent(const SDL_Event& event);
    // True while a GUI window is under the mouse: the game should not see that click.
    bool wantsPointer() const;
    void BeginFrame();
    void EndFrame(World& world, const gl::RenderStats& stats, bool showStats);
};

}  // namespace engine::frontend
