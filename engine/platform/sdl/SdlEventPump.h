#pragma once
#include <SDL2/SDL.h>

#include <optional>
#include <vector>

#include "engine/core/World.h"
#include "engine/math/Vector2.h"

namespace engine::frontend {

class GamepadRumble;
class ImGuiLayer;
class SdlWindow;

// Turns SDL's events into what the engine understands: the mouse or the first finger as the
// primary pointer (screen pixels, origin bottom-left), Escape and the Android back key as the back
// key, resizes as the screen size. The game is paused while the player is away: the window lost
// its focus or was minimised (on the desktop, the window in the background), or the system sent
// the application to the background; it resumes when none of these holds any more.
class SdlEventPump {
public:
    SdlEventPump(World& world, const SdlWindow& window, GamepadRumble* gamepads, ImGuiLayer* gui)
        : world_(world), window_(window), gamepads_(gamepads), gui_(gui) {}

    // Handles every waiting event.
    void Pump();
    // Puts the drawable's size into Screen.
    void UpdateScreenSize() const;

    bool closeRequested() const { return closeRequested_; }
    // F3 and F1 presses since the last call.
    bool TakeStatsToggle() { return Take(statsToggles_); }
    bool TakeDebugToggle() { return Take(debugToggles_); }

private:
    static bool Take(int& count) {
        const bool any = count > 0;
        count = 0;
        return any;
    }
    // Escape on the desktop, the Android back key on a phone.
    static bool IsBackKey(const SDL_KeyboardEvent& event);
    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_WindowEvent& event);
    void HandleFinger(const SDL_TouchFingerEvent& event);
    // Sets one reason for being away and tells the world when that starts or ends a pause.
    void SetAway(bool& reason, bool away);
    bool Away() const { return unfocused_ || minimised_ || appInBackground_; }
    // Window coordinates (points, origin top-left) to screen pixels, origin bottom-left.
    Vector2 FromWindow(float x, float y) const;

    World& world_;
    const SdlWindow& window_;
    GamepadRumble* gamepads_;
    ImGuiLayer* gui_;
    bool closeRequested_ = false;
    bool unfocused_ = false;
    bool minimised_ = false;
    bool appInBackground_ = false;
    bool mouseHeld_ = false;
    std::vector<SDL_FingerID> fingers_;  // every finger on the screen
    std::optional<SDL_FingerID> pointerFinger_;
    int statsToggles_ = 0;
    int debugToggles_ = 0;
};

}  // namespace engine::frontend
