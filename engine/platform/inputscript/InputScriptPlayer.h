#pragma once
#include <optional>
#include <string>

#include "engine/core/World.h"
#include "engine/platform/inputscript/InputScriptParser.h"

namespace engine {

// Plays an input script into a world through Input, the way the window's events come in, so the
// scripted finger meets the same screens a player's does, headless or drawn. Each frame loop
// (headless, window, web page) calls BeforeFrame before World::Tick, and in drawn runs asks
// TakeShot once the frame is drawn.
//
// Time is the real time the loop hands over, frame by frame. Commands run in order until one has to
// wait: a `wait`, a `hold`, or a second finger or key edge in the same frame (one per frame, so a
// tap presses in one frame and lifts in the next, and what a line did is seen by the next line).
class InputScriptPlayer {
public:
    enum class State { Playing, Finished, Failed };

    // `drawn`: the run draws frames, so `shot` can be honoured; headless scripts may not ask for one.
    InputScriptPlayer(ParsedInputScript script, bool drawn);

    // The real time of the frame about to run: a recording's own, else what the loop offers.
    float FrameSeconds(float offered) const;
    // Feeds what is due in the frame about to run; `frameSeconds` is that frame's real time.
    void BeforeFrame(World& world, float frameSeconds);
    // The PNG the script wants of the frame just drawn, once.
    std::optional<std::string> TakeShot();

    State state() const { return state_; }
    bool playing() const { return state_ == State::Playing; }
    bool failed() const { return state_ == State::Failed; }
    // The script ended with `quit` (not just by running out of lines).
    bool quitRequested() const { return quit_; }
    // "source:line: what went wrong" once failed.
    const std::string& error() const { return error_; }

private:
    // Runs the current command; false when the rest of it, or the next command, waits for a later frame.
    bool Step(World& world);
    bool PointerEdge(bool pressed, Vector2 position);
    bool Fail(const InputScriptCommand& command, const std::string& message);
    // The screen point (engine pixels, from the bottom-left) the command means, or none after failing.
    std::optional<Vector2> Resolve(World& world, const InputScriptCommand& command);
    // From pixels counted from the top-left, as in a screenshot, to the engine's from the bottom-left.
    static Vector2 ToEngine(Vector2 screenshotPixels);
    const InputScriptCommand& current() const { return script_.commands[next_]; }

    ParsedInputScript script_;
    State state_ = State::Playing;
    std::string error_;
    bool quit_ = false;
    size_t next_ = 0;
    int phase_ = 0;           // progress inside a command that spans frames (tap, hold, frames)
    double clock_ = 0;        // real seconds since the script started, at the start of this frame
    double resumeAt_ = 0;     // a wait ends then
    bool edgeThisFrame_ = false;
    bool fingerDown_ = false;
    Vector2 fingerAt_;
    std::optional<std::string> shot_;
};

// The object at "Root/Child/Grandchild": a root of the world by name, then its children by name;
// inactive ones count. "Name[2]" is the second of several siblings of that name. Null when there is
// none.
GameObject* FindObjectByPath(World& world, const std::string& path);

}  // namespace engine
