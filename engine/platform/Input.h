#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

// The primary pointer (mouse or first finger) and the back key, as seen by this frame.
// The window loop or a test feeds raw events at any time, on the main thread; BeginFrame, in the
// world's input phase, turns what was queued into this frame's edges, so every Update of a frame
// sees the same answers.
class Input {
public:
    static bool pointerDown();   // went down this frame
    static bool pointerHeld();   // down at the end of this frame's events
    static bool pointerUp();     // went up this frame
    static Vector2 pointerPosition();  // screen pixels, origin bottom-left
    static bool backKeyDown();   // pressed this frame
    static bool backKeyUp();     // released this frame: when a screen acts on it
    static int32_t touchCount(); // fingers on the screen
    // Text typed this frame, UTF-8; a backspace is '\b', Return is '\n'.
    static const std::string& inputString();

    static void FeedPointer(bool pressed, Vector2 position);
    static void FeedBackKey(bool pressed);
    // A press and its release, as a quick tap of the key.
    static void FeedBackKey();
    static void FeedTouchCount(int32_t count);
    static void FeedText(const std::string& utf8);

    // What was fed since the last BeginFrame, in order: the events the next frame will see, for
    // the recorder of replays.
    struct PointerEvent {
        bool pressed;
        Vector2 position;
    };
    static const std::vector<PointerEvent>& queuedPointerEvents();
    static const std::vector<bool>& queuedBackKeyEvents();  // true: pressed
    static std::optional<int32_t> queuedTouchCount();
    static const std::string& queuedText();

    static void BeginFrame();
    // Forgets queued events and the current state.
    static void Reset();
};

}  // namespace engine
