/*
 * Wraps the Dear ImGui context and its SDL and OpenGL backends around the game's frame. SDL events
 * go in through ProcessEvent, BeginFrame opens the GUI frame, and EndFrame draws it over what is
 * already in the framebuffer. The two must be called in pairs, once per frame.
 */
#include "engine/platform/sdl/ImGuiLayer.h"

#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include "engine/debug/DebugGui.h"

namespace engine::frontend {
namespace {

void DrawStats(const gl::RenderStats& stats) {
    ImGui::SetNextWindowPos(ImVec2(8, 8));
    ImGui::SetNextWindowBgAlpha(0.6f);
    const ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize |
                                   ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing |
                                   ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoInputs;
    if (ImGui::Begin("Frame statistics", nullptr, flags)) {
        // 16.67 ms gives 60 fps; a frame time of 0 shows 0 instead of dividing by it.
        const double fps = stats.frameMilliseconds > 0 ? 1000.0 / stats.frameMilliseconds : 0;
        ImGui::Text("frame %.2f ms (%.0f fps)", stats.frameMilliseconds, fps);
        ImGui::Text("draw  %.2f ms CPU", stats.drawMilliseconds);
        ImGui::Text("%d draw calls, %lld triangles", stats.drawCalls, static_cast<long long>(stats.triangles));
        ImGui::Text("%d cameras, %d particles, %d material uploads", stats.cameras, stats.particles, stats.materialUploads);
        ImGui::Text("bloom %s", stats.bloom ? "on" : "off");
    }
    // ImGui wants End after each Begin, even one that returned false, so it stands outside the if.
    ImGui::End();
}

}  // namespace

ImGuiLayer::ImGuiLayer(SDL_Window* window, SDL_GLContext context, bool gles) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    // No imgui.ini in the player's working folder.
    ImGui::GetIO().IniFilename = nullptr;
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForOpenGL(window, context);
    // The GLSL version has to suit the kind of context the window was opened with.
    ImGui_ImplOpenGL3_Init(gles ? "#version 300 es" : "#version 330 core");
}

ImGuiLayer::~ImGuiLayer() {
    // Undone in reverse order; the GL context must still be current to free the backend's objects.
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

void ImGuiLayer::ProcessEvent(const SDL_Event& event) { ImGui_ImplSDL2_ProcessEvent(&event); }

bool ImGuiLayer::wantsPointer() const { return ImGui::GetIO().WantCaptureMouse; }

void ImGuiLayer::BeginFrame() {
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
}

void ImGuiLayer::EndFrame(World& world, const gl::RenderStats& stats, bool showStats) {
    // Must come before Render, which closes the ImGui frame to further widgets.
    debug::DebugGui::Draw(world);
    if (showStats) DrawStats(stats);
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace engine::frontend
