#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/World.h"
#include "engine/platform/inputscript/InputScriptPlayer.h"

namespace engine::frontend {

struct WindowOptions {
    int width = 540;  // portrait 9:16
    int height = 960;
    std::string title = "Gobbler";
    bool offscreen = false;      // SDL's offscreen video driver (EGL): no window on screen
    std::string screenshotPath;  // PNG of the last frame, written when the run ends
    int64_t frames = -1;         // -1: until the player quits
    float fixedDelta = 0;        // seconds per frame; 0 = real time
    bool gles = false;           // draw through OpenGL ES 3.0, as phones do
    // Touches and checks played before every frame; its shots are written once the frame is drawn.
    // Off-screen runs end with the script; a window stays open after it unless it ends with `quit`.
    InputScriptPlayer* inputScript = nullptr;
    // Called around every World::Tick with the frame's real time (a recorder, a digest).
    std::function<void(float frameSeconds)> beforeTick;
    std::function<void()> afterTick;
};

// Opens the window and its GL context, installs the renderer in `world` and runs the frame loop:
// events into Input, one World::Tick per frame, the debug GUI, the swap. Returns 0 when the run
// ends normally (the frame count reached, the window closed, Application::Quit, the input script's
// end) and the screenshot, if asked for, was written; non-zero with a message on stderr when no
// window, context or screenshot could be had, and non-zero when the input script failed (its
// message is the caller's to tell). `buildScene`, when given, runs once the window is open and
// before the renderer joins the world (a start-up that loads its assets while the window opens
// finishes here); false ends the run with 1.
int Run(World& world, const WindowOptions& options, const std::function<bool()>& buildScene = {});

// Renders `frames` frames of `world` off-screen at width x height, 1/60 s apart, and writes the
// last one to `path`. For tests and tools.
bool RenderToPng(World& world, int width, int height, int frames, const std::string& path);

}  // namespace engine::frontend
