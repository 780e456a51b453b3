/*
 * Opens controllers as SDL announces them and passes each rumble request from Haptics to all that
 * are open.
 */
#include "engine/platform/sdl/GamepadRumble.h"

#include <algorithm>

#include "engine/platform/Haptics.h"

namespace engine::frontend {

GamepadRumble::GamepadRumble() {
    Haptics::SetRumbleSink([this](float strength, int milliseconds) { Rumble(strength, milliseconds); });
}

GamepadRumble::~GamepadRumble() {
    // Cleared first, because the sink captured this object and must not be called once it is gone.
    Haptics::SetRumbleSink(nullptr);
    for (SDL_GameController* c : controllers_) SDL_GameControllerClose(c);
}

void GamepadRumble::HandleEvent(const SDL_Event& event) {
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        // In an added event `which` is a device index; in a removed event it is an instance id,
        // hence the lookup below.
        if (SDL_GameController* c = SDL_GameControllerOpen(event.cdevice.which)) controllers_.push_back(c);
    } else if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        SDL_GameController* gone = SDL_GameControllerFromInstanceID(event.cdevice.which);
        auto it = std::find(controllers_.begin(), controllers_.end(), gone);
        if (it != controllers_.end()) {
            SDL_GameControllerClose(*it);
            controllers_.erase(it);
        }
    }
}

void GamepadRumble::Rumble(float strength, int milliseconds) {
    // Clamped before scaling so that it fits 16 bits: 0.5 gives 32767, and 1 or more gives 65535.
    const auto level = static_cast<Uint16>(std::clamp(strength, 0.0f, 1.0f) * 0xFFFF);
    for (SDL_GameController* c : controllers_) SDL_GameControllerRumble(c, level, level, static_cast<Uint32>(milliseconds));
}

}  // namespace engine::frontend
