/*
 * Turns SDL's event queue into calls on Input, Screen and the world. Pump shows each event to the
 * GUI and the gamepads first, then Handle sorts it. Mouse and finger share one pointer in Input,
 * so mouseHeld_, fingers_ and pointerFinger_ decide which of them may drive it. Focus, minimising
 * and app background each set a flag through SetAway, which turns them into a single pause state.
 */
#include "engine/platform/sdl/SdlEventPump.h"

#include <algorithm>

#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/sdl/GamepadRumble.h"
#include "engine/platform/sdl/ImGuiLayer.h"
#include "engine/platform/sdl/SdlWindow.h"

namespace engine::frontend {

void SdlEventPump::Pump() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // The GUI goes first, so that wantsPointer in Handle is asked after ImGui has been given
        // this event.
        if (gui_) gui_->ProcessEvent(event);
        if (gamepads_) gamepads_->HandleEvent(event);
        Handle(event);
    }
}

void SdlEventPump::UpdateScreenSize() const {
    int width = 0;
    int height = 0;
    window_.DrawableSize(width, height);
    // Compared first, so an unchanged size doesn't set the resolution again each frame.
    if (width != Screen::width() || height != Screen::height()) Screen::SetResolution(width, height);
}

// Window units can differ from drawable pixels on high-density displays. With a 540x960 window and
// a 1080x1920 drawable, (100, 200) becomes (200, 1520), y now counting from the bottom.
Vector2 SdlEventPump::FromWindow(float x, float y) const {
    int windowWidth = 1;
    int windowHeight = 1;
    window_.WindowSize(windowWidth, windowHeight);
    const float scaleX = static_cast<float>(Screen::width()) / std::max(windowWidth, 1);
    const float scaleY = static_cast<float>(Screen::height()) / std::max(windowHeight, 1);
    return {x * scaleX, Screen::height() - y * scaleY};
}

bool SdlEventPump::IsBackKey(const SDL_KeyboardEvent& event) {
    return event.keysym.sym == SDLK_ESCAPE || event.keysym.sym == SDLK_AC_BACK;
}

void SdlEventPump::Handle(const SDL_Event& event) {
    const bool guiHasPointer = gui_ && gui_->wantsPointer();
    switch (event.type) {
        case SDL_QUIT:
            closeRequested_ = true;
            break;
        case SDL_WINDOWEVENT:
            HandleWindow(event.window);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            SetAway(appInBackground_, true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            SetAway(appInBackground_, false);
            break;
        case SDL_TEXTINPUT:
            Input::FeedText(event.text.text);
            break;
        case SDL_KEYDOWN:
            // Text fields hear these as typed characters; held backspace repeats.
            if (event.key.keysym.sym == SDLK_BACKSPACE) Input::FeedText("\b");
            if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER) Input::FeedText("\n");
            // The text feeds above run for key repeats too; what follows acts once per physical
            // press.
            if (event.key.repeat) break;
            if (IsBackKey(event.key)) Input::FeedBackKey(true);
            if (event.key.keysym.sym == SDLK_F3) ++statsToggles_;
            if (event.key.keysym.sym == SDLK_F1) ++debugToggles_;
            break;
        case SDL_KEYUP:
            if (IsBackKey(event.key)) Input::FeedBackKey(false);
            break;
        case SDL_MOUSEBUTTONDOWN:
            // Touches arrive as finger events; SDL's mouse copies of them would press twice.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || guiHasPointer) break;
            mouseHeld_ = true;
            Input::FeedPointer(true, FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            // Asks for mouseHeld_ and not for the GUI: a press that began in the game must be
            // lifted even over a GUI window, and one the GUI took has no lift to feed.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || !mouseHeld_) break;
            mouseHeld_ = false;
            Input::FeedPointer(false, FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            break;
        case SDL_MOUSEMOTION:
            // While fingers are down the mouse must keep quiet: with mouseHeld_ false, its motion
            // would feed a lift in the middle of a touch.
            if (event.motion.which == SDL_TOUCH_MOUSEID || !fingers_.empty()) break;
            Input::FeedPointer(mouseHeld_, FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            HandleFinger(event.tfinger);
            break;
        default:
            break;
    }
}

void SdlEventPump::HandleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            UpdateScreenSize();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            world_.SendApplicationFocus(true);
            SetAway(unfocused_, false);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            world_.SendApplicationFocus(false);
            SetAway(unfocused_, true);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            SetAway(minimised_, true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
            SetAway(minimised_, false);
            break;
        default:
            break;
    }
}

// `reason` refers to one of the away flags. A pause or resume is sent when the combined answer of
// Away() flips, so a further reason that leaves it unchanged sends nothing.
void SdlEventPump::SetAway(bool& reason, bool away) {
    const bool wasAway = Away();
    reason = away;
    if (Away() != wasAway) world_.SendApplicationPause(Away());
}

void SdlEventPump::HandleFinger(const SDL_TouchFingerEvent& event) {
    // Finger coordinates are 0..1 across the window, from the top-left.
    const Vector2 position{event.x * Screen::width(), (1.0f - event.y) * Screen::height()};
    auto it = std::find(fingers_.begin(), fingers_.end(), event.fingerId);
    const bool isPointer = pointerFinger_ && *pointerFinger_ == event.fingerId;
    if (event.type == SDL_FINGERDOWN) {
        // A finger already listed isn't added twice, which keeps the touch count right.
        if (it == fingers_.end()) fingers_.push_back(event.fingerId);
        // Only a finger that lands on an empty screen drives the pointer, until it lifts.
        if (fingers_.size() == 1 && !(gui_ && gui_->wantsPointer())) {
            pointerFinger_ = event.fingerId;
            Input::FeedPointer(true, position);
        }
    } else if (event.type == SDL_FINGERMOTION) {
        // Fingers other than the pointer's still count as touches, but their motion is dropped.
        if (isPointer) Input::FeedPointer(true, position);
    } else {
        // If the first of two fingers lifts, the pointer is released and the second doesn't take
        // over, because pointerFinger_ is set on landing alone.
        if (isPointer) {
            Input::FeedPointer(false, position);
            pointerFinger_.reset();
        }
        if (it != fingers_.end()) fingers_.erase(it);
    }
    // Sent after the list is updated, so a finger that just lifted is no longer counted; fingers
    // the GUI took are included.
    Input::FeedTouchCount(static_cast<int32_t>(fingers_.size()));
}

}  // namespace engine::frontend
