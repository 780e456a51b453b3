/*
 * Turns raw input events into a per-frame picture that stays the same until the next frame. The
 * Feed calls only queue; BeginFrame replays the queues in order against the held flags, works out
 * the edges and empties the queues, and the plain getters read the result. Everything lives in one
 * static state without a lock. The queued getters show what the next BeginFrame will use, so they
 * must be read before it runs.
 */
#include "engine/platform/Input.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

using PointerEvent = Input::PointerEvent;

struct InputState {
    InputState() { pointerEvents.reserve(8); }  // a scripted finger's first press finds room

    // Queued since the last BeginFrame.
    std::vector<PointerEvent> pointerEvents;
    std::vector<bool> backKeyEvents;  // true: pressed
    std::optional<int32_t> touchCountQueued;
    std::string textQueued;

    // This frame.
    bool down = false;
    bool held = false;
    bool up = false;
    Vector2 position;
    bool backKeyDown = false;
    bool backKeyHeld = false;
    bool backKeyUp = false;
    int32_t touchCount = 0;
    std::string text;
};

InputState& State() {
    static InputState state;
    return state;
}

}  // namespace

bool Input::pointerDown() { return State().down; }
bool Input::pointerHeld() { return State().held; }
bool Input::pointerUp() { return State().up; }
Vector2 Input::pointerPosition() { return State().position; }
bool Input::backKeyDown() { return State().backKeyDown; }
bool Input::backKeyUp() { return State().backKeyUp; }
int32_t Input::touchCount() { return State().touchCount; }
const std::string& Input::inputString() { return State().text; }

void Input::FeedPointer(bool pressed, Vector2 position) { State().pointerEvents.push_back({pressed, position}); }
void Input::FeedBackKey(bool pressed) { State().backKeyEvents.push_back(pressed); }
void Input::FeedBackKey() {
    FeedBackKey(true);
    FeedBackKey(false);
}
void Input::FeedTouchCount(int32_t count) { State().touchCountQueued = count; }
void Input::FeedText(const std::string& utf8) { State().textQueued += utf8; }

const std::vector<PointerEvent>& Input::queuedPointerEvents() { return State().pointerEvents; }
const std::vector<bool>& Input::queuedBackKeyEvents() { return State().backKeyEvents; }
std::optional<int32_t> Input::queuedTouchCount() { return State().touchCountQueued; }
const std::string& Input::queuedText() { return State().textQueued; }

void Input::BeginFrame() {
    InputState& state = State();
    state.down = state.up = false;
    // Every event counts, so a click shorter than a frame still gives both edges.
    for (const PointerEvent& event : state.pointerEvents) {
        // The last event gives the position; with nothing queued the old one stays, as does held.
        state.position = event.position;
        // An edge needs a change from held: a press and a release queued while the pointer is up
        // set down, then up, and leave held false. Two presses in a row give one down edge.
        if (event.pressed && !state.held) state.down = true;
        if (!event.pressed && state.held) state.up = true;
        state.held = event.pressed;
    }
    state.pointerEvents.clear();
    state.backKeyDown = state.backKeyUp = false;
    for (bool pressed : state.backKeyEvents) {
        if (pressed && !state.backKeyHeld) state.backKeyDown = true;
        if (!pressed && state.backKeyHeld) state.backKeyUp = true;
        state.backKeyHeld = pressed;
    }
    state.backKeyEvents.clear();
    // The count lasts over frames: 2 stays until another is fed, and of several fed before one
    // frame the last wins.
    if (state.touchCountQueued) state.touchCount = *state.touchCountQueued;
    state.touchCountQueued.reset();
    state.text = std::move(state.textQueued);
    // A moved-from string has no promised content, so it is emptied before the next FeedText
    // appends to it.
    state.textQueued.clear();
}

void Input::Reset() { State() = InputState{}; }

}  // namespace engine
