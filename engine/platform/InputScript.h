#pragma once
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"

namespace engine {

// Plays a finger for tests and the autoplay bot: remembers whether it is down and where, so a
// release or a drag needs no more than it says.
class InputScript {
public:
    void Press() { Press(ScreenCentre()); }
    void Press(Vector2 position) { Feed(true, position); }
    void Release() { Feed(false, position_); }
    void Move(Vector2 position) { Feed(pressed_, position); }

private:
    static Vector2 ScreenCentre() { return {Screen::width() / 2.0f, Screen::height() / 2.0f}; }

    void Feed(bool pressed, Vector2 position) {
        pressed_ = pressed;
        position_ = position;
        Input::FeedPointer(pressed, position);
    }

    bool pressed_ = false;
    Vector2 position_;
};

}  // namespace engine
