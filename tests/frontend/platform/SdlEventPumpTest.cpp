#include <SDL2/SDL.h>

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"
#include "engine/platform/sdl/Frontend.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace {

// Sends the window events of a script to the running window, one frame's worth at a time, and
// writes down every pause and resume the world passes on.
class WindowEventScript : public Behaviour {
    GOBBLER_OBJECT(WindowEventScript, Behaviour)
public:
    std::map<int64_t, std::vector<Uint8>> eventsAtFrame;
    std::vector<std::string> heard;

    void Update() override {
        for (Uint8 windowEvent : eventsAtFrame[frame_]) {
            SDL_Event event{};
            event.type = SDL_WINDOWEVENT;
            event.window.event = windowEvent;
            SDL_PushEvent(&event);
        }
        ++frame_;
    }
    void OnApplicationPause(bool paused) override {
        heard.push_back(std::to_string(frame_) + (paused ? " pause" : " resume"));
    }

private:
    int64_t frame_ = 0;
};

TEST(SdlEventPumpTest, LosingTheFocusOrMinimisingPausesOnceUntilTheWindowIsBackInFront) {
    World world;
    world.CreateGameObject("Camera")->AddComponent<Camera>();
    auto* script = world.CreateGameObject("Script")->AddComponent<WindowEventScript>();
    script->eventsAtFrame = {
        {2, {SDL_WINDOWEVENT_FOCUS_LOST}},
        {4, {SDL_WINDOWEVENT_MINIMIZED}},
        {6, {SDL_WINDOWEVENT_RESTORED}},  // shown again, but another window still has the focus
        {8, {SDL_WINDOWEVENT_FOCUS_GAINED}},
        {10, {SDL_WINDOWEVENT_MINIMIZED}},
        {12, {SDL_WINDOWEVENT_RESTORED}},
    };
    frontend::WindowOptions options;
    options.width = 64;
    options.height = 64;
    options.offscreen = true;
    options.frames = 15;
    options.fixedDelta = 1.0f / 60.0f;
    ASSERT_EQ(frontend::Run(world, options), 0);
    // Events sent during a frame are handled before the next one.
    EXPECT_EQ(script->heard, (std::vector<std::string>{"3 pause", "9 resume", "11 pause", "13 resume"}));
}

}  // namespace
