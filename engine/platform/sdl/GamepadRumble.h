#pragma once
#include <vector>

#include <SDL2/SDL.h>

namespace engine::frontend {

// Connected game controllers, and the Haptics sink that rumbles them: the desktop's stand-in for
// the phone's vibrator.
class GamepadRumble {
public:
    GamepadRumble();
    ~GamepadRumble();
    GamepadRumble(const GamepadRumble&) = delete;
    GamepadRumble& operator=(const GamepadRumble&) = delete;

    // Opens and closes controllers as they come and go.
    void HandleEvent(const SDL_Event& event);
    void Rumble(float strength, int milliseconds);

private:
    std::vector<SDL_GameController*> controllers_;
};

}  // namespace engine::frontend
